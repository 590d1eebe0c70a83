#pragma once

#include "host/Graph/Dag.h"
#include "host/Graph/Node.h"

namespace host {

/// Deletes every node, makes the default ones and goes to the first frame.
void NewScene();

/// The root of the DAG.
Node& World();

/// A DAG node without a parent goes under the world; a shape then gets a transform of its own, and the
/// shape is still what is returned. The name is treated as by `Rename`. Throws for an unknown or abstract
/// type and an unfit parent.
Node& CreateNode(std::string_view type, std::string_view name = {}, Node* parent = nullptr);
/// With its connections, and the descendants that it alone holds. Throws for a default or locked node.
void DeleteNode(Node& node);
/// The name is made legal, and unique by a number: among siblings in the DAG, else in the whole scene.
/// A closing "#" asks for a number that is unique in the whole scene. An empty name is refused.
void Rename(Node& node, std::string_view name);

/// Every node but the world, in order of creation; with a filter, those that have that function set.
std::vector<Node*> AllNodes(MFn::Type filter = MFn::kInvalid);

/// Up to `limit` (at least one) of the things that a name, a partial path or a full path can mean.
std::vector<DagPath> MatchName(std::string_view name, size_t limit = 2);
/// Throws when the name is unknown or ambiguous. Several instances of one node mean the first.
DagPath PathNamed(std::string_view name);
inline Node& NodeNamed(std::string_view name) { return *PathNamed(name).node; }
/// The plug of "node.attribute". A transform stands in for its shape, and an array that is indexed by
/// instance gets the path's index. Throws when there is none.
Plug PlugNamed(std::string_view name);

/// Rises with every change to any node, so that a cache can tell whether it may be stale.
uint64_t SceneChanges();

/// In seconds.
double CurrentTime();
void SetCurrentTime(double seconds);

}  // namespace host
