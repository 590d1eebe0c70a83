#pragma once

class MObject;

namespace YRTExport {

class XFStream;

/// A chunk for each collected material.
bool WriteMaterials(XFStream& stream);

/// 0 unless the node is a collected material: a reader refuses a "material" line that names anything else.
int GetMaterialId(const MObject& shader);

}  // namespace YRTExport
