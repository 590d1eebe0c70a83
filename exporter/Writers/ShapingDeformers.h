#pragma once

class MObject;

// The deformers that their attributes and connections describe. All but the wire are left out, with a
// warning, when they deform no collected shape.
namespace YRTExport {

class XFStream;

bool WriteWrapDeformer(XFStream& stream, const MObject& node);
/// The index of the wrap's influence, that of its first driver, in the arrays that hold a value per
/// influence. 0 when it has no driver.
unsigned WrapInfluenceIndex(const MObject& wrap);
bool WriteJiggleDeformer(XFStream& stream, const MObject& node);
bool WriteSculptDeformer(XFStream& stream, const MObject& node);
bool WriteWireDeformer(XFStream& stream, const MObject& node);
/// Takes the handle shape, which holds the values and gives the chunk its name and id.
bool WriteNonLinearDeformer(XFStream& stream, const MObject& handle);

}  // namespace YRTExport
