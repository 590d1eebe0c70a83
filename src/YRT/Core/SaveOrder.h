#pragma once

#include <vector>

namespace YRT {

class XBase;
class XModel;

/// Whether the save flags let the node into a file.
bool PassesSaveFlags(const XBase& node);

/// The nodes that a save writes, in file order: group by group, so that a reader finds the nodes
/// that a chunk needs, and by name within a group, except that a take follows the nodes it animates.
/// Without the animation cycles.
std::vector<XBase*> NodesInSaveOrder(const XModel& model);

}  // namespace YRT
