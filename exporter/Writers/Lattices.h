#pragma once

class MObject;

// The three nodes of a free-form deformation. Intermediate shapes are not written.
namespace YRTExport {

class XFStream;

bool WriteLattice(XFStream& stream, const MObject& node);
bool WriteBaseLattice(XFStream& stream, const MObject& node);
/// Writes nothing when none of the shapes that it deforms is collected.
bool WriteFfd(XFStream& stream, const MObject& node);

}  // namespace YRTExport
