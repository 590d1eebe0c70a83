#include <maya/MItDependencyGraph.h>
#include <maya/MObjectArray.h>

#include <deque>
#include <unordered_set>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

namespace host {

/// Looks at a node's connections only when it leaves that node, so a walk that stops early is cheap.
class GraphWalk {
public:
    GraphWalk(const MObject& root, MFn::Type filter, bool upstream, bool breadthFirst)
        : filter_(filter), upstream_(upstream), breadthFirst_(breadthFirst), open_{{root, kRoot}} {
        Advance();
    }

    bool IsDone() const { return done_; }
    const MObject& Current() const { return visits_.back().node; }
    void Prune() { goesOn_ = false; }

    void Advance() {
        for (;;) {
            if (goesOn_) OpenNeighbours();
            goesOn_ = false;
            done_ = open_.empty();
            if (done_) return;
            const Visit visit = std::move(open_.front());
            open_.pop_front();
            if (visit.node.isNull() || !seen_.insert(&NodeOf(visit.node)).second) continue;
            visits_.push_back(visit);
            goesOn_ = true;
            if (filter_ == MFn::kInvalid || visit.node.hasFn(filter_)) return;
        }
    }

    void GetPath(MObjectArray& path) const {
        path.clear();
        for (size_t i = visits_.size() - 1; i != kRoot; i = visits_[i].from) path.append(visits_[i].node);
    }

private:
    static constexpr size_t kRoot = static_cast<size_t>(-1);

    struct Visit {
        MObject node;
        size_t from;  ///< The visit that led here.
    };

    void OpenNeighbours() {
        if (Current().isNull()) return;
        std::vector<Visit> neighbours;
        const auto add = [&](const Plug& plug) {
            if (plug && !seen_.contains(plug.node))
                neighbours.push_back({ToObject(*plug.node), visits_.size() - 1});
        };
        for (const auto& [key, link] : Links(NodeOf(Current()))) {
            if (upstream_) {
                add(link.source);
            } else {
                for (const Plug& destination : link.destinations) add(destination);
            }
        }
        open_.insert(breadthFirst_ ? open_.end() : open_.begin(), neighbours.begin(), neighbours.end());
    }

    MFn::Type filter_;
    bool upstream_;
    bool breadthFirst_;
    bool goesOn_ = false;
    bool done_ = false;
    std::deque<Visit> open_;
    std::vector<Visit> visits_;
    std::unordered_set<const Node*> seen_;
};

}  // namespace host

using namespace host;

MItDependencyGraph::MItDependencyGraph(MObject& root, MFn::Type filter, Direction direction,
                                       Traversal traversal, Level level, MStatus* status) {
    walk_ = Answer("MItDependencyGraph", status, [&] {
        if (level != kNodeLevel) throw Error("Only nodes can be walked", MS::kNotImplemented);
        return std::make_unique<GraphWalk>(ToObject(NodeOf(root)), filter, direction == kUpstream,
                                           traversal == kBreadthFirst);
    });
}

MItDependencyGraph::~MItDependencyGraph() = default;

GraphWalk& MItDependencyGraph::Walk() const {
    if (!walk_ || walk_->IsDone()) throw Error("The walk is done", MS::kFailure);
    return *walk_;
}

bool MItDependencyGraph::isDone(MStatus* status) {
    return !Answer(HOST_CALL, status, [&] { return walk_ && !walk_->IsDone(); });
}

// A walk moves on even when a test makes the step fail, so that a caller who ignores that still ends.
MStatus MItDependencyGraph::next() {
    if (!walk_ || walk_->IsDone()) return MS::kFailure;
    walk_->Advance();
    return ShouldFail(HOST_CALL) ? MS::kFailure : MS::kSuccess;
}

MStatus MItDependencyGraph::prune() {
    return Attempt(HOST_CALL, [&] { Walk().Prune(); });
}

MObject MItDependencyGraph::thisNode(MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return Walk().Current(); });
}

MStatus MItDependencyGraph::getNodePath(MObjectArray& path) const {
    return Attempt(HOST_CALL, [&] { Walk().GetPath(path); });
}
