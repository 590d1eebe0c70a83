#include "importer/HostGraph.h"

#include <maya/MDGModifier.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>

#include <cstdio>

#include "importer/Lookup.h"
#include "importer/Status.h"

namespace YRT::Importer {
namespace {

MStatus SearchChildren(const MPlug& compound, const MString& name, MPlug& found) {
    MStatus status;
    const unsigned count = compound.numChildren(&status);
    IMPORT_TRY(status);
    for (const bool byShortName : {true, false}) {
        for (unsigned i = 0; i < count; ++i) {
            const MPlug child = compound.child(i, &status);
            IMPORT_TRY(status);
            const MFnAttribute attribute(child.attribute());
            if ((byShortName ? attribute.shortName() : attribute.name()) == name) {
                found = child;
                return MS::kSuccess;
            }
        }
    }
    return MS::kNotFound;
}

}  // namespace

MObject FindObjectByName(const MString& name) {
    MObject node;
    MSelectionList selection;
    if (MGlobal::selectByName(name, MGlobal::kReplaceList) && MGlobal::getActiveSelectionList(selection))
        selection.getDependNode(0, node);
    return node;
}

MStatus FindPlug(const MObject& node, const MString& attribute, MPlug& plug) {
    MStatus status;
    const MFnDependencyNode fn(node, &status);
    if (status) plug = fn.findPlug(attribute, &status);
    return status;
}

MPlug SourceOf(const MPlug& plug) {
    MPlugArray sources;
    plug.connectedTo(sources, true, false);
    return sources.length() > 0 ? sources[0] : MPlug();
}

MPlug FindChildPlug(const MPlug& compound, const MString& name, MStatus* status) {
    MPlug found = compound;
    const MStatus outcome = SearchChildren(compound, name, found);
    if (status) *status = outcome;
    return found;
}

MObject FindDownstreamNode(MObject node) {
    MStatus status;
    MItDependencyGraph walk(node, MFn::kShadingEngine, MItDependencyGraph::kDownstream,
                            MItDependencyGraph::kBreadthFirst, MItDependencyGraph::kNodeLevel, &status);
    return status ? walk.thisNode() : MObject::kNullObj;
}

MString ShortNameFromPath(const MString& path) { return path.asChar() + (path.rindex('|') + 1); }

MStatus Connect(const MPlug& source, const MPlug& destination) {
    MDGModifier modifier;
    IMPORT_TRY(modifier.connect(source, destination));
    return modifier.doIt();
}

MStatus ConnectPlugs(const MObject& source, const MObject& destination, const MString& sourceAttribute,
                     const MString& destinationAttribute) {
    std::fprintf(stderr, "\nI: %s\nO: %s\n", destinationAttribute.asChar(), sourceAttribute.asChar());
    MPlug from, to;
    IMPORT_CHECK(FindPlug(destination, destinationAttribute, to));
    IMPORT_CHECK(FindPlug(source, sourceAttribute, from));

    MDGModifier modifier;
    IMPORT_CHECK(modifier.connect(from, to));
    return modifier.doIt();
}

MStatus ConnectNodeAttributes(const XBase* source, const XBase* destination, const MString& sourceAttribute,
                              const MString& destinationAttribute) {
    if (!MyMayaLookup::Find(source)) return MS::kSuccess;
    return ConnectObjectToNodeAttribute(GetHostObject(source), destination, sourceAttribute,
                                        destinationAttribute);
}

MStatus ConnectObjectToNodeAttribute(const MObject& source, const XBase* destination,
                                     const MString& sourceAttribute, const MString& destinationAttribute) {
    if (!MyMayaLookup::Find(destination)) return MS::kSuccess;
    return ConnectPlugs(source, GetHostObject(destination), sourceAttribute, destinationAttribute);
}

MStatus ConnectOnce(const XBase* source, const XBase* destination, const MString& sourceAttribute,
                    const MString& destinationAttribute) {
    MPlug from, to;
    const bool exists = FindPlug(GetHostObject(source), sourceAttribute, from) &&
                        FindPlug(GetHostObject(destination), destinationAttribute, to) &&
                        SourceOf(to) == from;
    return exists ? MStatus()
                  : ConnectNodeAttributes(source, destination, sourceAttribute, destinationAttribute);
}

}  // namespace YRT::Importer
