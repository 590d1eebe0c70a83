#include "importer/Builders/Nurbs.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MPointArray.h>

#include <algorithm>

#include "importer/Builders/Builder.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

/// A curve, or one direction of a surface, as Maya takes it.
struct HostSpline {
    unsigned degree;
    MDoubleArray knots;
    std::uint32_t form;  ///< an `XParametricCurve::Form`, which is also how surfaces number theirs
};

/// The file has one knot more than Maya at each end.
MDoubleArray InnerKnots(const XFloatArray& stored) {
    MDoubleArray knots;
    for (std::size_t i = 1; i + 1 < stored.size(); ++i) knots.append(stored[i]);
    return knots;
}

HostSpline BezierSpan() {
    HostSpline span{3, {}, XParametricCurve::kOpen};
    for (const double knot : {0, 0, 0, 1, 1, 1}) span.knots.append(knot);
    return span;
}

MPointArray ControlPoints(const XGeometry& geometry) {
    MPointArray cvs;
    for (const XVec3& point : geometry.GetPoints()) cvs.append(ToPoint(point));
    return cvs;
}

/// Older files hold no curve type. Knots that do not repeat are not enough to go by, since every curve of
/// degree 1 has those.
bool IsPeriodic(const XNurbsCurve& curve, const MDoubleArray& knots) {
    constexpr float kRepeatedKnotTolerance = 0.05f;
    if (curve.GetCurveType() == XParametricCurve::kPeriodic) return true;
    const XVec3Array& points = curve.GetPoints();
    const std::uint16_t overlap = curve.GetDegree();
    return knots.length() >= 2 && knots[1] - knots[0] > kRepeatedKnotTolerance && points.size() > overlap &&
           std::equal(points.begin(), points.begin() + overlap, points.end() - overlap);
}

MFnNurbsSurface::Form SurfaceForm(const HostSpline& direction) {
    switch (direction.form) {
        case XParametricCurve::kClosed: return MFnNurbsSurface::kClosed;
        case XParametricCurve::kPeriodic: return MFnNurbsSurface::kPeriodic;
        default: return MFnNurbsSurface::kOpen;
    }
}

MStatus CreateHostCurve(XParametricCurve& curve, const HostSpline& spline) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(curve, parent));
    const bool periodic = spline.form == XParametricCurve::kPeriodic;
    MStatus status;
    MFnNurbsCurve fn;
    const MObject made = fn.create(ControlPoints(curve), spline.knots, spline.degree,
                                   periodic ? MFnNurbsCurve::kPeriodic : MFnNurbsCurve::kOpen,
                                   /*create2D=*/false, /*createRational=*/periodic, parent, &status);
    IMPORT_TRY(RecordNode(curve, fn, made, status));
    return NameAfter(curve, fn);
}

MStatus CreateHostSurface(XParametricSurface& surface, const HostSpline& u, const HostSpline& v) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(surface, parent));
    MStatus status;
    MFnNurbsSurface fn;
    const MObject made = fn.create(ControlPoints(surface), u.knots, v.knots, u.degree, v.degree,
                                   SurfaceForm(u), SurfaceForm(v), /*createRational=*/false, parent, &status);
    IMPORT_TRY(RecordNode(surface, fn, made, status));
    return NameAfter(surface, fn);
}

}  // namespace

MStatus CreateNurbsCurve(ImportContext&, XNurbsCurve& curve) {
    HostSpline spline{curve.GetDegree(), InnerKnots(curve.GetKnots()), XParametricCurve::kOpen};
    if (IsPeriodic(curve, spline.knots)) spline.form = XParametricCurve::kPeriodic;
    return CreateHostCurve(curve, spline);
}

MStatus CreateBezierCurve(ImportContext&, XBezierCurve& curve) {
    return CreateHostCurve(curve, BezierSpan());
}

MStatus CreateNurbsSurface(ImportContext&, XNurbsSurface& surface) {
    return CreateHostSurface(surface,
                             {surface.GetDegreeU(), InnerKnots(surface.GetKnotsU()), surface.GetTypeU()},
                             {surface.GetDegreeV(), InnerKnots(surface.GetKnotsV()), surface.GetTypeV()});
}

MStatus CreateBezierPatch(ImportContext&, XBezierPatch& patch) {
    return CreateHostSurface(patch, BezierSpan(), BezierSpan());
}

}  // namespace YRT::Importer
