#pragma once

// The head and tail of every node's chunk, and with them all that a chunk writer needs.

#include "exporter/Attribute/ExtraAttributes.h"
#include "exporter/Check.h"
#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"
#include "exporter/SceneNodeTable.h"
#include "exporter/XFStream.h"

namespace YRTExport {

/// The chunk name, the node's name, the opening brace and the id line. A node without an id gets one, and a
/// second chunk of one node gets a made-up name and id.
bool WriteNodeHeader(XFStream& stream, const MObject& node, std::string_view chunkName);
/// The same under another name or id than the node's own. The node is null for a chunk that has none.
bool WriteNodeHeader(XFStream& stream, const MObject& node, std::string_view chunkName,
                     const ChunkIdentity& identity);

/// The attributes of the node's declared type, if it has one, and the closing brace.
bool WriteNodeFooter(XFStream& stream, const MObject& node);
/// The same, but there is always an EXTRA_ATTRIBUTES block, and `extras` adds its lines to it.
bool WriteNodeFooterWithExtras(XFStream& stream, const MObject& node, const ExtrasWriter& extras);

/// The id of the first node at the other end of the plug; 0 when there is none or it is not collected.
int GetConnectedId(const MPlug& plug, Direction direction = kBothWays);

/// A chunk without lines of its own.
bool WriteEmptyChunk(XFStream& stream, const MObject& node, std::string_view chunkName);

/// The lines that the data function of the node's `NewNode` type gives, if it has one and that succeeds.
void WriteNewNodeData(XFStream& stream, const MObject& node);

/// The INHERITED_NODE blocks of all inherited types, then the NEW_NODE blocks of the given ones.
void WriteCustomNodeTypes(XFStream& stream, const std::set<const NewNodeTypeInfo*>& usedNewNodeTypes);

}  // namespace YRTExport
