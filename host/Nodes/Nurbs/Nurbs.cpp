#include "host/Nodes/Nurbs/Nurbs.h"

#include <algorithm>
#include <cmath>

#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

void CheckDirection(const NurbsDirection& direction) {
    if (direction.form < NurbsForm::kOpen || direction.form > NurbsForm::kPeriodic)
        throw Error("Expected an open, closed or periodic form");
    if (direction.degree < 1)
        throw Error("Expected a degree above 0, found " + std::to_string(direction.degree));
    const std::vector<double>& knots = direction.knots;
    const size_t degree = direction.degree;
    if (knots.size() < 2 * degree) {
        throw Error("Expected at least " + std::to_string(2 * degree) + " knots, found " +
                    std::to_string(knots.size()));
    }
    const bool finite = std::all_of(knots.begin(), knots.end(), [](double k) { return std::isfinite(k); });
    if (!finite || !std::is_sorted(knots.begin(), knots.end()) ||
        knots[degree - 1] == knots[knots.size() - degree]) {
        throw Error("Expected knots that never fall and that span a range");
    }
}

int CountCvs(Node& shape) { return LayoutOf(shape).CvCount(); }
Plug CvPlug(Node& shape, int cv) { return shape["controlPoints"].Element(LayoutOf(shape).OriginalOf(cv)); }
MPoint ReadCv(Node& shape, int cv) { return Read<MPoint>(CvPlug(shape, cv)); }
void WriteCv(Node& shape, int cv, const MPoint& point) { Write(CvPlug(shape, cv), point); }

// Points as the geometry iterator walks them: the CVs bound to others are left out.
int CountComponents(Node& shape) { return LayoutOf(shape).ComponentCount(); }
MPoint ReadComponent(Node& shape, int component) {
    return ReadCv(shape, LayoutOf(shape).CvOfComponent(component));
}
void WriteComponent(Node& shape, int component, const MPoint& point) {
    WriteCv(shape, LayoutOf(shape).CvOfComponent(component), point);
}
/// A surface names its CVs by u and v.
int ComponentsInV(Node& shape) {
    const NurbsLayout& layout = LayoutOf(shape);
    return layout.v ? layout.v->ComponentCount() : 0;
}

const GeometryRegistration kCurveGeometry({MFn::kNurbsCurve, MFn::kCurveCVComponent, "cv", CountComponents,
                                           ReadComponent, WriteComponent});
const GeometryRegistration kSurfaceGeometry({MFn::kNurbsSurface, MFn::kSurfaceCVComponent, "cv",
                                             CountComponents, ReadComponent, WriteComponent, ComponentsInV});

std::vector<AttributeRow> NurbsPorts(MFn::Type data) {
    return {Typed("create", "cr", data), Typed("local", "l", data),
            Typed("worldSpace", "ws", data).PerInstance()};
}

const NodeTypes kNurbsTypes{
    {.name = "curveShape", .base = "controlPoint", .fn = MFn::kCurve, .abstract = true},
    {.name = "nurbsCurve",
     .base = "curveShape",
     .fn = MFn::kNurbsCurve,
     .attributes = NurbsPorts(MFn::kNurbsCurveData),
     .stem = "curveShape"},
    {.name = "nurbsSurface",
     .base = "surfaceShape",
     .fn = MFn::kNurbsSurface,
     .attributes = NurbsPorts(MFn::kNurbsSurfaceData),
     .stem = "surfaceShape"},
};

}  // namespace

int NurbsLayout::OriginalOf(int cv) const {
    if (!v) return u.OriginalOf(cv);
    return u.OriginalOf(cv / v->CvCount()) * v->CvCount() + v->OriginalOf(cv % v->CvCount());
}

int NurbsLayout::CvOfComponent(int component) const {
    if (!v) return component;
    return component / v->ComponentCount() * v->CvCount() + component % v->ComponentCount();
}

void CheckNurbs(const Nurbs& nurbs) {
    constexpr double kOverlapTolerance = 1e-5;
    const NurbsLayout& layout = nurbs.layout;
    CheckDirection(layout.u);
    if (layout.v) CheckDirection(*layout.v);
    const size_t expected = size_t(layout.u.CvCount()) * (layout.v ? layout.v->CvCount() : 1);
    if (nurbs.cvs.size() != expected) {
        throw Error("Expected " + std::to_string(expected) + " CVs for these knots, found " +
                    std::to_string(nurbs.cvs.size()));
    }
    for (int cv = 0; cv < layout.CvCount(); ++cv) {
        const int original = layout.OriginalOf(cv);
        if (original != cv && !nurbs.cvs[cv].isEquivalent(nurbs.cvs[original], kOverlapTolerance))
            throw Error("Expected CV " + std::to_string(cv) + " to repeat CV " + std::to_string(original));
    }
}

const NurbsLayout& LayoutOf(Node& shape) { return shape.Bulk<NurbsLayout>(); }

std::vector<MPoint> CvsOf(Node& shape) {
    std::vector<MPoint> cvs(CountCvs(shape));
    for (size_t cv = 0; cv < cvs.size(); ++cv) cvs[cv] = ReadCv(shape, static_cast<int>(cv));
    return cvs;
}

void SetNurbs(Node& shape, Nurbs nurbs) {
    shape.EditBulk<NurbsLayout>() = std::move(nurbs.layout);
    for (size_t cv = 0; cv < nurbs.cvs.size(); ++cv) WriteCv(shape, static_cast<int>(cv), nurbs.cvs[cv]);
}

}  // namespace host
