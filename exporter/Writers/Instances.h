#pragma once

#include <span>

class MObject;

namespace YRTExport {

class XFStream;

/// The INSTANCE_LIST block of a transform's chunk, for the collected shapes among its children.
bool WriteInstanceList(XFStream& stream, const MObject& transform, std::span<const MObject> shapes);

}  // namespace YRTExport
