#include "exporter/Writers/DeformerQueue.h"

#include <maya/MItDependencyGraph.h>

#include <algorithm>

#include "exporter/Kinds.h"
#include "exporter/Writers/Deformer.h"

namespace YRTExport {
namespace {

bool HasHistoryOfItsOwn(const MObject& node) {
    constexpr MFn::Type kShapes[] = {
        MFn::kMesh,     MFn::kNurbsSurface, MFn::kLattice,           MFn::kNurbsCurve,
        MFn::kParticle, MFn::kSubdiv,       Kinds::kHistoryShape893, Kinds::kHistoryShape900};
    return std::any_of(std::begin(kShapes), std::end(kShapes),
                       [&](MFn::Type kind) { return node.hasFn(kind); });
}

bool IsQueuedKind(const MObject& node) { return node.hasFn(MFn::kGeometryFilt) && !node.hasFn(MFn::kTweak); }

/// Where the geometry enters that `node` passes on at `output`. Null for a node that makes its geometry, or
/// takes it in a way that is not known here.
MPlug FindGeometryInput(const MObject& node, const MPlug& output) {
    if (node.hasFn(MFn::kGeometryFilt)) {
        if (!output.isElement()) return {};
        return ChildNamed(FindPlug(node, "input").elementByLogicalIndex(output.logicalIndex()),
                          "inputGeometry");
    }
    for (const char* name : {"inMesh", "create", "latticeInput", "inputGeometry", "inputPolymesh",
                             "inputSurface", "inputCurve"}) {
        if (MPlug input = FindPlug(node, name); !input.isNull()) return input;
    }
    return {};
}

/// The way of a shape's own geometry, back to the shape that it comes from.
struct GeometryChain {
    explicit GeometryChain(const MObject& shape);

    NodeSequence deformers;  ///< nearest first
    bool isWhole = false;    ///< False when more deformers may lie beyond the node at which the way was lost.
};

GeometryChain::GeometryChain(const MObject& shape) {
    NodeSet passed;
    MPlug output;
    for (MObject node = shape; !isWhole && passed.insert(node).second;) {
        const std::vector<MPlug> sources = ConnectedPlugs(FindGeometryInput(node, output), kSources);
        if (sources.empty()) break;
        output = sources.front();
        node = output.node();
        if (IsQueuedKind(node)) deformers.Add(node);
        isWhole = HasHistoryOfItsOwn(node);
    }
    if (output.isNull()) {
        const std::vector<MObject> sources = ConnectedNodes(shape, kSources);
        isWhole = std::none_of(sources.begin(), sources.end(),
                               [](const MObject& source) { return source.hasFn(MFn::kGeometryFilt); });
    }
}

/// `path` ends with the shape whose history is walked.
bool LeadsThroughAnotherShape(const MObjectArray& path) {
    for (unsigned i = 0; i + 1 < path.length(); ++i) {
        if (HasHistoryOfItsOwn(path[i])) return true;
    }
    return false;
}

/// Appends those that are not there yet, nearest first. This visits all that lies upstream, which includes
/// the history of every shape that shares a deformer or a field with this one.
bool AddUpstreamDeformers(MObject shape, NodeSequence& deformers) {
    MStatus status;
    MItDependencyGraph walk(shape, MFn::kInvalid, MItDependencyGraph::kUpstream,
                            MItDependencyGraph::kBreadthFirst, MItDependencyGraph::kNodeLevel, &status);
    YRT_TRY(status);
    for (; !walk.isDone(); walk.next()) {
        const MObject node = walk.thisNode(&status);
        YRT_TRY(status);
        if (!IsQueuedKind(node)) continue;
        MObjectArray path;
        YRT_TRY(walk.getNodePath(path));
        if (!LeadsThroughAnotherShape(path)) deformers.Add(node);
    }
    return true;
}

}  // namespace

bool WriteDeformerQueue(XFStream& stream, const MObject& shape) {
    GeometryChain chain(shape);
    if (!chain.isWhole) YRT_TRY(AddUpstreamDeformers(shape, chain.deformers));
    const std::vector<MObject> deformers = chain.deformers.Nodes();

    std::vector<int> ids;
    std::unordered_set<int> listed;
    for (auto deformer = deformers.rbegin(); deformer != deformers.rend(); ++deformer) {
        const std::optional<ChunkIdentity> chunk = FindDeformerChunk(*deformer, shape);
        if (chunk && listed.insert(chunk->id).second) ids.push_back(chunk->id);
    }
    stream << "\tdeformer_queue " << ids.size();
    for (const int id : ids) stream << ' ' << id;
    return stream.Write("\n").Good();
}

}  // namespace YRTExport
