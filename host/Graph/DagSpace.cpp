// Where DAG nodes lie: matrices and boxes. Both are cached, so a walk over a deep hierarchy stays linear.

#include "host/Graph/Dag.h"
#include "host/Graph/Evaluate.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

/// The path whose world matrix this one's builds on; null when there is none.
DagPath SpaceAbove(const DagPath& path, double time) {
    const bool inherits =
        !path.node->HasFn(MFn::kTransform) || Read<bool>((*path.node)["inheritsTransform"], time);
    return inherits ? path.Parent() : DagPath{};
}

const MMatrix* KnownWorldMatrix(const DagPath& path, double time) {
    const auto& cached = path.node->dag.world;
    const bool good = path.instance == 0 && cached && cached->time == time && cached->edits == State().edits;
    return good ? &cached->matrix : nullptr;
}

bool HasKnownBounds(const Node& node) {
    return node.dag.bounds && node.dag.bounds->changes == State().changes;
}

/// For a node whose children's boxes are known.
void MeasureBounds(Node& node) {
    const auto ownBounds = node.Type().Row().bounds;
    MBoundingBox box = ownBounds ? ownBounds(node) : MBoundingBox();
    for (Node* child : node.Children()) {
        if (!Read<bool>((*child)["intermediateObject"])) box.expand(child->dag.bounds->box);
    }
    box.transformUsing(LocalMatrix(node));
    node.dag.bounds = std::make_unique<DagPlace::CachedBounds>(DagPlace::CachedBounds{box, State().changes});
}

}  // namespace

MMatrix LocalMatrix(Node& node, double time) {
    const auto localMatrix = node.Type().Row().localMatrix;
    return localMatrix ? localMatrix(node, time) : MMatrix();
}

MMatrix WorldMatrix(const DagPath& path, double time) {
    MMatrix matrix;
    std::vector<DagPath> unknown;
    for (DagPath step = path; step; step = SpaceAbove(step, time)) {
        if (const MMatrix* known = KnownWorldMatrix(step, time)) {
            matrix = *known;
            break;
        }
        unknown.push_back(step);
    }
    for (auto step = unknown.rbegin(); step != unknown.rend(); ++step) {
        matrix = LocalMatrix(*step->node, time) * matrix;
        if (step->instance != 0) continue;
        const DagPlace::CachedMatrix cached{matrix, time, State().edits};
        step->node->dag.world = std::make_unique<DagPlace::CachedMatrix>(cached);
    }
    return matrix;
}

MMatrix ParentMatrix(const DagPath& path, double time) { return WorldMatrix(SpaceAbove(path, time), time); }

MBoundingBox Bounds(Node& node) {
    for (std::vector<Node*> open{&node}; !open.empty();) {
        Node& last = *open.back();
        const size_t size = open.size();
        if (!HasKnownBounds(last)) {
            for (Node* child : last.Children()) {
                if (!HasKnownBounds(*child)) open.push_back(child);
            }
            if (open.size() > size) continue;
            MeasureBounds(last);
        }
        open.pop_back();
    }
    return node.dag.bounds->box;
}

}  // namespace host
