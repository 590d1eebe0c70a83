#pragma once

// Finding and connecting nodes in Maya's graph.

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

namespace YRT {
class XBase;
}

namespace YRT::Importer {

/// Selects the node, which stays selected. The null object when the name is unknown or ambiguous.
MObject FindObjectByName(const MString& name);

/// Shows no failure.
MStatus FindPlug(const MObject& node, const MString& attribute, MPlug& plug);

/// What drives this very plug, or the null plug. What the plug itself feeds does not count.
MPlug SourceOf(const MPlug& plug);

/// The child with that short name, else the one with that long name. A failure gives `compound` back.
MPlug FindChildPlug(const MPlug& compound, const MString& name, MStatus* status = nullptr);

/// The nearest shading group that the node feeds, or the null object.
MObject FindDownstreamNode(MObject node);

/// What follows the last "|".
MString ShortNameFromPath(const MString& path);

/// Shows no failure.
MStatus Connect(const MPlug& source, const MPlug& destination);
/// Shows every failure but that of the connection itself, such as a destination that is taken.
MStatus ConnectPlugs(const MObject& source, const MObject& destination, const MString& sourceAttribute,
                     const MString& destinationAttribute);
/// These two connect nothing, and succeed, when a library node is null or has no record.
MStatus ConnectNodeAttributes(const XBase* source, const XBase* destination, const MString& sourceAttribute,
                              const MString& destinationAttribute);
MStatus ConnectObjectToNodeAttribute(const MObject& source, const XBase* destination,
                                     const MString& sourceAttribute, const MString& destinationAttribute);
/// As ConnectNodeAttributes, but a connection that exists already is a success.
MStatus ConnectOnce(const XBase* source, const XBase* destination, const MString& sourceAttribute,
                    const MString& destinationAttribute);

}  // namespace YRT::Importer
