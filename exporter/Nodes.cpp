#include "exporter/Nodes.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MItDependencyNodes.h>

#include <algorithm>

#include "exporter/Kinds.h"

namespace YRTExport {

bool NodeSequence::Add(const MObject& node) {
    const bool isNew = members_.insert(node).second;
    if (isNew) order_.emplace_back(node);
    return isNew;
}

std::vector<MObject> NodeSequence::Nodes() const {
    std::vector<MObject> nodes;
    nodes.reserve(order_.size());
    for (const MObjectHandle& node : order_) {
        if (node.isValid()) nodes.push_back(node.object());
    }
    return nodes;
}

std::string NodeName(const MObject& node) { return MFnDependencyNode(node).name().asChar(); }

std::string FullPath(const MObject& node) {
    return node.hasFn(MFn::kDagNode) ? MFnDagNode(node).fullPathName().asChar() : NodeName(node);
}

std::string PartialPath(const MObject& node) {
    return node.hasFn(MFn::kDagNode) ? MFnDagNode(node).partialPathName().asChar() : NodeName(node);
}

std::vector<MObject> SceneNodes(MFn::Type kind, MStatus* status) {
    std::vector<MObject> nodes;
    MStatus made;
    for (MItDependencyNodes it(kind, &made); made && !it.isDone(); it.next()) nodes.push_back(it.thisNode());
    if (status) *status = made;
    return nodes;
}

bool IsViewportTransform(const MObject& node) {
    constexpr MFn::Type kKinds[] = {MFn::kManipulator3D, Kinds::kViewportTransform148,
                                    Kinds::kViewportTransform205, Kinds::kViewportTransform230};
    return std::any_of(std::begin(kKinds), std::end(kKinds),
                       [&](MFn::Type kind) { return node.hasFn(kind); });
}

}  // namespace YRTExport
