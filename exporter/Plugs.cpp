#include "exporter/Plugs.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MPlugArray.h>

#include <algorithm>

namespace YRTExport {
namespace {

template <class Number>
MStatus GetThreeChildren(const MPlug& plug, Number& first, Number& second, Number& third) {
    MStatus status;
    unsigned index = 0;
    for (Number* value : {&first, &second, &third}) {
        const MPlug child = plug.child(index++, &status);
        if (status) status = child.getValue(*value);
        if (!status) break;
    }
    return status;
}

std::vector<MPlug> ToVector(const MPlugArray& array) {
    std::vector<MPlug> plugs;
    plugs.reserve(array.length());
    for (unsigned i = 0; i < array.length(); ++i) plugs.push_back(array[i]);
    return plugs;
}

}  // namespace

MPlug FindPlug(const MObject& node, const char* attribute, MStatus* status) {
    return MFnDependencyNode(node).findPlug(attribute, status);
}

MStatus GetValue(const MPlug& plug, MFloatVector& value) {
    return GetThreeChildren(plug, value.x, value.y, value.z);
}

MStatus GetValue(const MPlug& plug, MVector& value) {
    return GetThreeChildren(plug, value.x, value.y, value.z);
}

MStatus GetValue(const MPlug& plug, MColor& value) {
    value.a = 1;
    return GetThreeChildren(plug, value.r, value.g, value.b);
}

MStatus GetValue(const MPlug& plug, MMatrix& value) {
    MObject data;
    MStatus status = plug.getValue(data);
    if (!status) return status;
    const MFnMatrixData matrix(data, &status);
    if (status) value = matrix.matrix(&status);
    return status;
}

std::vector<MPlug> Elements(const MPlug& array, MStatus* status) {
    MStatus read;
    std::vector<MPlug> elements;
    const unsigned count = array.numElements(&read);
    for (unsigned i = 0; read && i < count; ++i) elements.push_back(array.elementByPhysicalIndex(i, &read));
    if (status) *status = read;
    if (!read) return {};

    const auto byIndex = [](const MPlug& a, const MPlug& b) { return a.logicalIndex() < b.logicalIndex(); };
    if (!std::is_sorted(elements.begin(), elements.end(), byIndex))
        std::sort(elements.begin(), elements.end(), byIndex);
    return elements;
}

std::vector<MPlug> Children(const MPlug& compound) {
    std::vector<MPlug> children;
    const unsigned count = compound.isCompound() ? compound.numChildren() : 0;
    for (unsigned i = 0; i < count; ++i) children.push_back(compound.child(i));
    return children;
}

MPlug ChildNamed(const MPlug& compound, const char* attribute) {
    for (const MPlug& child : Children(compound)) {
        const MFnAttribute names(child.attribute());
        if (names.name() == attribute || names.shortName() == attribute) return child;
    }
    return {};
}

std::vector<MPlug> ConnectedPlugs(const MPlug& plug, Direction direction, MStatus* status) {
    MPlugArray others;
    plug.connectedTo(others, (direction & kSources) != 0, (direction & kDestinations) != 0, status);
    return ToVector(others);
}

std::vector<MObject> ConnectedNodes(const MPlug& plug, Direction direction) {
    std::vector<MObject> nodes;
    for (const MPlug& other : ConnectedPlugs(plug, direction)) nodes.push_back(other.node());
    return nodes;
}

MObject FirstConnectedNode(const MPlug& plug, Direction direction) {
    const std::vector<MPlug> others = ConnectedPlugs(plug, direction);
    return others.empty() ? MObject() : others.front().node();
}

MObject SourceOfKind(const MPlug& plug, MFn::Type kind, MStatus* status) {
    for (const MPlug& source : ConnectedPlugs(plug, kSources, status)) {
        if (source.node().apiType() == kind) return source.node();
    }
    return {};
}

std::vector<MPlug> PlugsInUse(const MObject& node, MStatus* status) {
    MPlugArray plugs;
    const MStatus read = MFnDependencyNode(node).getConnections(plugs);
    if (status) *status = read;
    return ToVector(plugs);
}

std::vector<MObject> ConnectedNodes(const MObject& node, Direction direction) {
    std::vector<MObject> nodes;
    for (const MPlug& plug : PlugsInUse(node)) {
        for (const MPlug& other : ConnectedPlugs(plug, direction)) nodes.push_back(other.node());
    }
    return nodes;
}

}  // namespace YRTExport
