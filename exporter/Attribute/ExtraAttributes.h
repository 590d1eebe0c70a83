#pragma once

#include <functional>

#include "exporter/Attribute/DeclaredTypes.h"

namespace YRTExport {

/// Writes a chunk writer's own lines into an EXTRA_ATTRIBUTES block.
using ExtrasWriter = std::function<void(XFStream& stream, const MObject& node)>;

/// The EXTRA_ATTRIBUTES block with the current values, unless the list is empty, and a CONNECTIONS block when
/// any of them is connected to a node of the export. An attribute that cannot be read shows an error and is
/// left out.
void WriteExtraAttributes(const AttrList& attributes, const MObject& node, XFStream& stream);
/// Writes the block in any case, with the lines of `extras` at its end.
void WriteExtraAttributesWith(const AttrList& attributes, const MObject& node, XFStream& stream,
                              const ExtrasWriter& extras);

}  // namespace YRTExport
