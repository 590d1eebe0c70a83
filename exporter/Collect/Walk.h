#pragma once

#include <maya/MObject.h>

#include <unordered_set>
#include <vector>

#include "exporter/SceneNodeTable.h"

namespace YRTExport {

/// One pass over the scene that fills a node table. Ids are handed out in the order of its steps, so that
/// order shows in every file.
///
/// A step does not call the steps that follow from it, but queues them with `Then`. They run in the order in
/// which nested calls would, yet a hierarchy or a chain of any length leaves the call stack flat.
class Walk {
public:
    using Step = void (*)(Walk&, const MObject&);

    explicit Walk(SceneNodeTable& table) : table_(table) {}

    SceneNodeTable& Table() const { return table_; }

    /// Files a node in its family, lists it for its curves if it is declared animated, and gives it its id.
    void Register(NodeFamily family, const MObject& node);

    /// Runs a step and all that follows from it.
    void Run(Step step, const MObject& node);
    /// For a running step: queues one that follows it. A null node queues nothing.
    void Then(Step step, const MObject& node);

    /// True the first time that it is asked about this step and node.
    bool FirstVisit(Step step, const MObject& node) { return visited_.insert({step, node}).second; }
    bool Visited(Step step, const MObject& node) const { return visited_.contains({step, node}); }

private:
    struct Task {
        Step step;
        MObject node;

        bool operator==(const Task& other) const { return step == other.step && node == other.node; }
    };
    struct HashOfNode {
        size_t operator()(const Task& task) const { return NodeHash()(task.node); }
    };

    SceneNodeTable& table_;
    std::vector<Task> pending_;  ///< The next one last.
    std::unordered_set<Task, HashOfNode> visited_;
};

}  // namespace YRTExport
