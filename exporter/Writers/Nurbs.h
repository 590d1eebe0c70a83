#pragma once

class MObject;

// Curves and surfaces, without the weights of their CVs. One that has no CVs is reported and loses its id, so
// that nothing refers to it.
namespace YRTExport {

class XFStream;

/// NURBS_CURVE, or BEZIER_CURVE for any cubic of four CVs.
bool WriteNurbsCurve(XFStream& stream, const MObject& node);

/// NURBS_SURFACE, or BEZIER_PATCH for an open bicubic of four by four CVs. An intermediate object is left
/// out.
bool WriteNurbsSurface(XFStream& stream, const MObject& node);

}  // namespace YRTExport
