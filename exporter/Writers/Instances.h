#pragma once

#include <span>

class MObject;

namespace YRTExport {

class XFStream;

/// The INSTANCE_LIST block of a transform's chunk, for the collected shapes among its children.
bool WriteInstanceList(XFStream& stream, const MObject& transform, std::span<const MObject> shapes);

/// The id of the shading group's surface shader; 0 unless that is a collected material.
int GetShadingGroupMaterialId(const MObject& shadingGroup);

/// A line one level deeper than the others, with a blank after each number.
void WriteNumberRow(XFStream& stream, std::span<const int> numbers);

}  // namespace YRTExport
