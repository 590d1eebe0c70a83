#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Nodes/Nurbs/Nurbs.h"

using namespace host;

namespace {

MObject UnlessWithoutCvs(const MObject& object) {
    Node* shape = ObjectAs<Node>(object);
    return shape && LayoutOf(*shape).CvCount() == 0 ? MObject() : object;
}

const NurbsCurveData* AttachedCurveData(const MFnBase& functionSet) {
    return ObjectAs<NurbsCurveData>(Access::Attached(functionSet));
}

/// Throws for a shape without CVs, which a path lets through.
const NurbsLayout& AttachedLayout(const MFnBase& functionSet) {
    const NurbsCurveData* data = AttachedCurveData(functionSet);
    const NurbsLayout& layout = data ? data->value.layout : LayoutOf(NodeOf(functionSet));
    if (layout.CvCount() == 0) throw Error("The shape has no CVs", MStatus::kFailure);
    return layout;
}

void GetAttachedCvs(const MFnBase& functionSet, MPointArray& cvs, MSpace::Space space) {
    const std::optional<MMatrix> matrix = MatrixToSpace(space, functionSet);
    const NurbsCurveData* data = AttachedCurveData(functionSet);
    Items(cvs) = data ? data->value.cvs : CvsOf(NodeOf(functionSet));
    if (!matrix) return;
    for (MPoint& cv : Items(cvs)) cv *= *matrix;
}

NurbsDirection MakeDirection(unsigned degree, int form, const MDoubleArray& knots) {
    return {static_cast<int>(degree), static_cast<NurbsForm>(form), Items(knots)};
}

MObject CreateNurbs(MFnDagNode& functionSet, const char* type, Nurbs nurbs, const MObject& parent) {
    CheckNurbs(nurbs);
    MObject created = CreateAndAttach(functionSet, type, parent);
    SetNurbs(NodeOf(functionSet), std::move(nurbs));
    return created;
}

template <class T>
const T& TrimPart(const std::vector<T>& parts, unsigned index) {
    CheckIndex(index, parts.size());
    return parts[index];
}

const TrimRegions& TrimOf(const MFnBase& functionSet) { return NodeOf(functionSet).Bulk<TrimRegions>(); }

const TrimBoundary& BoundaryOf(const MFnBase& functionSet, unsigned region, unsigned boundary) {
    return TrimPart(TrimPart(TrimOf(functionSet), region), boundary);
}

}  // namespace

MStatus MFnNurbsCurve::Attach(const MObject& object, MFn::Type kind, const char* name) {
    const bool isData = object.hasFn(MFn::kNurbsCurveData);
    return MFnBase::Attach(UnlessWithoutCvs(object), isData ? MFn::kNurbsCurveData : kind, name);
}

MObject MFnNurbsCurve::create(const MPointArray& cvs, const MDoubleArray& knots, unsigned int degree,
                              Form form, bool create2D, bool, MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        Nurbs curve{{MakeDirection(degree, form, knots), std::nullopt}, Items(cvs)};
        if (create2D) {
            for (MPoint& cv : curve.cvs) cv.z = 0;
        }
        return CreateNurbs(*this, "nurbsCurve", std::move(curve), parent);
    });
}

int MFnNurbsCurve::degree(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).u.degree; });
}

MFnNurbsCurve::Form MFnNurbsCurve::form(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<Form>(AttachedLayout(*this).u.form); });
}

int MFnNurbsCurve::numCVs(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).CvCount(); });
}

MStatus MFnNurbsCurve::getCVs(MPointArray& cvs, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] { GetAttachedCvs(*this, cvs, space); });
}

MStatus MFnNurbsCurve::getKnots(MDoubleArray& knots) const {
    return Attempt(HOST_CALL, [&] { Items(knots) = AttachedLayout(*this).u.knots; });
}

MStatus MFnNurbsSurface::Attach(const MObject& object, MFn::Type kind, const char* name) {
    return MFnBase::Attach(UnlessWithoutCvs(object), kind, name);
}

MObject MFnNurbsSurface::create(const MPointArray& cvs, const MDoubleArray& knotsU,
                                const MDoubleArray& knotsV, unsigned int degreeU, unsigned int degreeV,
                                Form formU, Form formV, bool, MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        NurbsLayout layout{MakeDirection(degreeU, formU, knotsU), MakeDirection(degreeV, formV, knotsV)};
        return CreateNurbs(*this, "nurbsSurface", {std::move(layout), Items(cvs)}, parent);
    });
}

int MFnNurbsSurface::degreeU(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).u.degree; });
}

int MFnNurbsSurface::degreeV(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).v->degree; });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInU(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<Form>(AttachedLayout(*this).u.form); });
}

MFnNurbsSurface::Form MFnNurbsSurface::formInV(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<Form>(AttachedLayout(*this).v->form); });
}

int MFnNurbsSurface::numCVsInU(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).u.CvCount(); });
}

int MFnNurbsSurface::numCVsInV(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return AttachedLayout(*this).v->CvCount(); });
}

MStatus MFnNurbsSurface::getCVs(MPointArray& cvs, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] { GetAttachedCvs(*this, cvs, space); });
}

MStatus MFnNurbsSurface::getKnotsInU(MDoubleArray& knots) const {
    return Attempt(HOST_CALL, [&] { Items(knots) = AttachedLayout(*this).u.knots; });
}

MStatus MFnNurbsSurface::getKnotsInV(MDoubleArray& knots) const {
    return Attempt(HOST_CALL, [&] { Items(knots) = AttachedLayout(*this).v->knots; });
}

bool MFnNurbsSurface::isTrimmedSurface(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return !TrimOf(*this).empty(); });
}

unsigned int MFnNurbsSurface::numRegions(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return unsigned(TrimOf(*this).size()); });
}

unsigned int MFnNurbsSurface::numBoundaries(unsigned int region, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return unsigned(TrimPart(TrimOf(*this), region).size()); });
}

MFnNurbsSurface::BoundaryType MFnNurbsSurface::boundaryType(unsigned int region, unsigned int boundary,
                                                            MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return BoundaryOf(*this, region, boundary).type; });
}

unsigned int MFnNurbsSurface::numEdges(unsigned int region, unsigned int boundary, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return unsigned(BoundaryOf(*this, region, boundary).edges.size()); });
}

MObjectArray MFnNurbsSurface::edge(unsigned int region, unsigned int boundary, unsigned int edge,
                                   bool inParameterSpace, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const TrimEdge& found = TrimPart(BoundaryOf(*this, region, boundary).edges, edge);
        MObjectArray curves;
        for (const Nurbs& curve : inParameterSpace ? found.parameterCurves : found.modelCurves)
            curves.append(ToObject(std::make_shared<NurbsCurveData>(curve)));
        return curves;
    });
}
