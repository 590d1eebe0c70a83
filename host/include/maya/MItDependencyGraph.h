#pragma once

#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <memory>

class MObjectArray;

namespace host {
class GraphWalk;
}

/// The nodes that can be reached from a root along connections, each once, beginning with the root. The
/// walk passes through nodes that lack the filter's function set without stopping at them.
class MItDependencyGraph {
public:
    enum Direction { kDownstream, kUpstream };
    enum Traversal { kDepthFirst, kBreadthFirst };
    /// The stand-in walks nodes only: `kPlugLevel` fails.
    enum Level { kNodeLevel, kPlugLevel };

    MItDependencyGraph(MObject& root, MFn::Type filter = MFn::kInvalid, Direction direction = kDownstream,
                       Traversal traversal = kDepthFirst, Level level = kNodeLevel,
                       MStatus* status = nullptr);
    ~MItDependencyGraph();

    bool isDone(MStatus* status = nullptr);
    MStatus next();
    /// Keeps the walk from going on through the current node.
    MStatus prune();
    /// Fails, with the null object, when the walk is done.
    MObject thisNode(MStatus* status = nullptr);
    /// The way by which the walk came: the current node first and the root last.
    MStatus getNodePath(MObjectArray& path) const;

private:
    /// Throws when it is done.
    host::GraphWalk& Walk() const;

    std::unique_ptr<host::GraphWalk> walk_;
};
