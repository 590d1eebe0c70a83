#pragma once

#include "host/Graph/Node.h"

namespace host {

/// Throws when the destination cannot be written or the two hold different kinds of value.
void CheckConnectable(const Plug& source, const Plug& destination);
/// Also throws when the destination already has a source.
void Connect(const Plug& source, const Plug& destination);
/// Throws when they are not connected. Numbers keep the value that they last received.
void Disconnect(const Plug& source, const Plug& destination);
void DisconnectAll(Node& node);

/// The plug connected into exactly this one; null when there is none.
Plug Source(const Plug& plug);
/// As `Source`, but a connection into a compound or a whole array counts for its parts.
Plug Driver(const Plug& plug);
/// In the order in which they were connected.
const std::vector<Plug>& Destinations(const Plug& plug);

/// The connected plugs of a node, in attribute order. Do not connect or disconnect while walking it.
inline const std::map<PlugKey, Link>& Links(const Node& node) { return node.plugs.links; }

/// Removes an element with its values and connections.
void RemoveElement(const Plug& element);

}  // namespace host
