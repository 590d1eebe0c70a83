#pragma once

#include <YRT/Geometry/BezierCurve.h>
#include <YRT/Geometry/BezierPatch.h>
#include <YRT/Geometry/NurbsCurve.h>
#include <YRT/Geometry/NurbsSurface.h>

#include "importer/Context.h"

// It is Maya that judges whether points, knots and degree fit each other. Surfaces arrive untrimmed.
namespace YRT::Importer {

/// Periodic or open: a closed curve arrives open.
MStatus CreateNurbsCurve(ImportContext& context, XNurbsCurve& curve);
/// One cubic span.
MStatus CreateBezierCurve(ImportContext& context, XBezierCurve& curve);

MStatus CreateNurbsSurface(ImportContext& context, XNurbsSurface& surface);
/// One bicubic patch.
MStatus CreateBezierPatch(ImportContext& context, XBezierPatch& patch);

}  // namespace YRT::Importer
