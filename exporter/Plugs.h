#pragma once

#include <maya/MColor.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <optional>
#include <vector>

// Reading plugs and following their connections. Nothing here shows a message, and a null plug is one
// without value, parts or connections.
namespace YRTExport {

/// Null when the node has no such attribute.
MPlug FindPlug(const MObject& node, const char* attribute, MStatus* status = nullptr);

/// The value at the current time, as any type that `MPlug::getValue` gives.
template <class T>
MStatus GetValue(const MPlug& plug, T& value) {
    return plug.getValue(value);
}
/// The first three children of a compound. A colour's alpha is 1.
MStatus GetValue(const MPlug& plug, MFloatVector& value);
MStatus GetValue(const MPlug& plug, MVector& value);
MStatus GetValue(const MPlug& plug, MColor& value);
MStatus GetValue(const MPlug& plug, MMatrix& value);

template <class T>
MStatus GetValue(const MObject& node, const char* attribute, T& value) {
    MStatus status;
    const MPlug plug = FindPlug(node, attribute, &status);
    return status ? GetValue(plug, value) : status;
}

/// For values that may be missing.
template <class T>
std::optional<T> ReadValue(const MPlug& plug) {
    T value{};
    return GetValue(plug, value) ? std::optional<T>(value) : std::nullopt;
}
template <class T>
std::optional<T> ReadValue(const MObject& node, const char* attribute) {
    return ReadValue<T>(FindPlug(node, attribute));
}

/// The elements that exist, by ascending logical index.
std::vector<MPlug> Elements(const MPlug& array, MStatus* status = nullptr);
std::vector<MPlug> Children(const MPlug& compound);
/// The child with that long or short name, whatever the indices above it. Null when there is none.
MPlug ChildNamed(const MPlug& compound, const char* attribute);

/// Which of a plug's connections to follow.
enum Direction { kSources = 1, kDestinations = 2, kBothWays = kSources | kDestinations };

/// The plugs at the other ends, in Maya's order.
std::vector<MPlug> ConnectedPlugs(const MPlug& plug, Direction direction, MStatus* status = nullptr);
/// Their nodes, once for each connection.
std::vector<MObject> ConnectedNodes(const MPlug& plug, Direction direction);
/// Null when there is none.
MObject FirstConnectedNode(const MPlug& plug, Direction direction);
/// Null when no node of exactly that kind feeds the plug.
MObject SourceOfKind(const MPlug& plug, MFn::Type kind, MStatus* status = nullptr);

/// The node's own plugs that have a connection.
std::vector<MPlug> PlugsInUse(const MObject& node, MStatus* status = nullptr);
/// The nodes connected to each of those in turn, once for each connection.
std::vector<MObject> ConnectedNodes(const MObject& node, Direction direction);

}  // namespace YRTExport
