// Collecting deformers and what drives them.

#include <maya/MFnGeometryFilter.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MObjectArray.h>

#include "exporter/Collect/Steps.h"
#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

MObject SourceOfAttribute(const MObject& node, const char* attribute) {
    return FirstConnectedNode(FindPlug(node, attribute), kSources);
}

MObject NodeAtAttribute(const MObject& node, const char* attribute) {
    return FirstConnectedNode(FindPlug(node, attribute), kBothWays);
}

MObject SourceOfFirstElement(const MObject& node, const char* attribute) {
    const std::vector<MPlug> elements = Elements(FindPlug(node, attribute));
    return elements.empty() ? MObject() : FirstConnectedNode(elements.front(), kSources);
}

void QueueSourcesOfElements(Walk& walk, Walk::Step step, const MObject& node, const char* attribute) {
    for (const MPlug& element : Elements(FindPlug(node, attribute)))
        walk.Then(step, FirstConnectedNode(element, kSources));
}

/// Its handle shape stands for a non-linear deformer.
void AddNonLinearDeformer(Walk& walk, const MObject& deformer) {
    walk.Then(AddDeformer, NodeAtAttribute(deformer, "deformerData"));
    walk.Then(AddTransformHierarchy, SourceOfAttribute(deformer, "matrix"));
}

void AddWrapDeformer(Walk& walk, const MObject& wrap) {
    walk.Then(AddDeformer, wrap);
    walk.Then(AddShapeNode, SourceOfFirstElement(wrap, "driverPoints"));
    walk.Then(AddShapeNode, SourceOfFirstElement(wrap, "basePoints"));
    walk.Then(AddShapeNode, SourceOfAttribute(wrap, "geomMatrix"));
}

void AddWireDeformer(Walk& walk, const MObject& wire) {
    if (!walk.FirstVisit(AddWireDeformer, wire)) return;
    MObjectArray affected;
    MFnGeometryFilter(wire).getOutputGeometry(affected);
    for (unsigned i = 0; i < affected.length(); ++i) walk.Then(AddShapeNode, affected[i]);
    QueueSourcesOfElements(walk, AddShapeNode, wire, "deformedWire");
    walk.Then(AddDeformer, wire);
}

void AddSculptDeformer(Walk& walk, const MObject& sculpt) {
    walk.Then(AddDeformer, sculpt);
    walk.Then(AddShapeNode, NodeAtAttribute(sculpt, "sculptObjectGeometry"));
    walk.Then(AddShapeNode, NodeAtAttribute(sculpt, "startPosition"));
}

/// What feeds the node, where a groupParts node, which passes a deformer's geometry to it, stands for what
/// feeds that.
std::vector<MObject> SourcesPastGroups(const MObject& node) {
    std::vector<MObject> sources;
    NodeSet passed;
    for (std::vector<MObject> pending{node}; !pending.empty();) {
        const MObject next = pending.back();
        pending.pop_back();
        for (const MObject& source : ConnectedNodes(next, kSources)) {
            if (!source.hasFn(MFn::kGroupParts)) {
                sources.push_back(source);
            } else if (passed.insert(source).second) {
                pending.push_back(source);
            }
        }
    }
    return sources;
}

/// A cluster after its driver, then the clusters of the same kind that come before it in a stack.
template <MFn::Type kKind>
void AddClusterChain(Walk& walk, const MObject& cluster) {
    if (!walk.FirstVisit(AddClusterChain<kKind>, cluster)) return;
    walk.Then(AddTransformHierarchy, SourceOfAttribute(cluster, "matrix"));
    walk.Then(AddDeformer, cluster);
    for (const MObject& source : SourcesPastGroups(cluster)) {
        if (source.hasFn(kKind)) walk.Then(AddClusterChain<kKind>, source);
    }
}

void AddSkinCluster(Walk& walk, const MObject& skin) {
    if (!walk.FirstVisit(AddSkinCluster, skin)) return;
    QueueSourcesOfElements(walk, AddTransformHierarchy, skin, "matrix");
    walk.Then(AddDeformer, skin);
}

struct DeformerCollector {
    MFn::Type kind;
    bool ExportOptions::*option;
    Walk::Step step;
};

// Plain clusters too have always followed `-jointcluster`.
constexpr DeformerCollector kDeformerCollectors[] = {
    {MFn::kNonLinear, &ExportOptions::nonlinear, AddNonLinearDeformer},
    {MFn::kJiggleDeformer, &ExportOptions::jiggle, AddDeformer},
    {MFn::kWrapFilter, &ExportOptions::wrap, AddWrapDeformer},
    {MFn::kWire, &ExportOptions::wire, AddWireDeformer},
    {MFn::kSculpt, &ExportOptions::sculpt, AddSculptDeformer},
    {MFn::kJointCluster, &ExportOptions::jointcluster, AddClusterChain<MFn::kJointCluster>},
    {MFn::kCluster, &ExportOptions::jointcluster, AddClusterChain<MFn::kCluster>},
    {MFn::kBlendShape, &ExportOptions::blendshape, AddDeformer},
    {MFn::kFfd, &ExportOptions::lattice, AddDeformer},
    {MFn::kSkinClusterFilter, &ExportOptions::skinning, AddSkinCluster},
};

}  // namespace

void AddDeformer(Walk& walk, const MObject& deformer) { walk.Register(NodeFamily::kDeformer, deformer); }

void AddHistory(Walk& walk, const MObject& shape) {
    MObject root = shape;
    MStatus status;
    MItDependencyGraph history(root, MFn::kInvalid, MItDependencyGraph::kUpstream,
                               MItDependencyGraph::kBreadthFirst, MItDependencyGraph::kNodeLevel, &status);
    for (; status && !history.isDone(); history.next()) {
        const MObject node = history.thisNode();
        // The iterator gives each node once, so one that is known was met by an earlier shape, and with it
        // all that lies upstream.
        if (!walk.FirstVisit(AddHistory, node)) {
            history.prune();
        } else if (node.hasFn(MFn::kGeometryFilt)) {
            walk.Then(AddDeformer,
                      node.hasFn(MFn::kNonLinear) ? SourceOfAttribute(node, "deformerData") : node);
        }
    }
}

bool QueueDeformer(Walk& walk, const MObject& node) {
    if (!node.hasFn(MFn::kGeometryFilt)) return false;
    for (const DeformerCollector& collector : kDeformerCollectors) {
        if (!node.hasFn(collector.kind)) continue;
        if (gExportOptions->*collector.option) walk.Then(collector.step, node);
        return true;
    }
    return false;
}

}  // namespace YRTExport
