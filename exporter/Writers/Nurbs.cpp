#include "exporter/Writers/Nurbs.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Geometry.h"

namespace YRTExport {
namespace {

/// How the file numbers the forms.
enum FormNumber : int { kUnknownForm = -1, kOpenForm, kClosedForm, kPeriodicForm };

/// A curve, or one direction of a surface, as the file holds it.
struct Spline {
    int degree = 0;
    int numCvs = 0;
    int form = kOpenForm;
    std::vector<float> knots;

    bool IsOneCubicSpan() const { return degree == 3 && numCvs == 4; }
};

/// The file has one knot more than Maya at each end. The first two knots decide for both ends whether it
/// repeats its neighbour.
std::vector<float> ExtendKnots(const MDoubleArray& knots) {
    constexpr float kRepeatedKnotTolerance = 0.01f;
    if (knots.length() < 2) return {};
    const double step = knots[1] - knots[0] < kRepeatedKnotTolerance ? 0 : 1;
    std::vector<float> extended{static_cast<float>(knots[0] - step)};
    for (unsigned i = 0; i < knots.length(); ++i) extended.push_back(static_cast<float>(knots[i]));
    extended.push_back(static_cast<float>(knots[knots.length() - 1] + step));
    return extended;
}

template <class Fn>
int FormNumberOf(typename Fn::Form form, FormNumber otherwise) {
    switch (form) {
        case Fn::kOpen: return kOpenForm;
        case Fn::kClosed: return kClosedForm;
        case Fn::kPeriodic: return kPeriodicForm;
        default: return otherwise;
    }
}

/// The calls of a function set that give one spline.
template <class Fn>
struct SplineCalls {
    int (Fn::*degree)(MStatus*) const;
    int (Fn::*numCvs)(MStatus*) const;
    typename Fn::Form (Fn::*form)(MStatus*) const;
    MStatus (Fn::*getKnots)(MDoubleArray&) const;
    FormNumber otherForm;
};

constexpr SplineCalls<MFnNurbsCurve> kAlongCurve{&MFnNurbsCurve::degree, &MFnNurbsCurve::numCVs,
                                                 &MFnNurbsCurve::form, &MFnNurbsCurve::getKnots,
                                                 kUnknownForm};
constexpr SplineCalls<MFnNurbsSurface> kAlongU{&MFnNurbsSurface::degreeU, &MFnNurbsSurface::numCVsInU,
                                               &MFnNurbsSurface::formInU, &MFnNurbsSurface::getKnotsInU,
                                               kOpenForm};
constexpr SplineCalls<MFnNurbsSurface> kAlongV{&MFnNurbsSurface::degreeV, &MFnNurbsSurface::numCVsInV,
                                               &MFnNurbsSurface::formInV, &MFnNurbsSurface::getKnotsInV,
                                               kOpenForm};

template <class Fn>
bool ReadSpline(const Fn& shape, const SplineCalls<Fn>& calls, Spline& spline) {
    MStatus status;
    spline.degree = (shape.*calls.degree)(&status);
    YRT_TRY(status);
    spline.numCvs = (shape.*calls.numCvs)(&status);
    YRT_TRY(status);
    spline.form = FormNumberOf<Fn>((shape.*calls.form)(&status), calls.otherForm);
    YRT_TRY(status);
    MDoubleArray knots;
    YRT_TRY((shape.*calls.getKnots)(knots));
    spline.knots = ExtendKnots(knots);
    return true;
}

/// The count, and the knots on one line below it.
void WriteKnotRow(XFStream& stream, const char* keyword, const std::vector<float>& knots) {
    stream.WriteLine(keyword, ' ', knots.size());
    stream.WriteIndent() << '\t';
    for (std::size_t i = 0; i < knots.size(); ++i) stream << (i == 0 ? "" : " ") << knots[i];
    stream << '\n';
}

// Trim regions. Nothing in them is under the export scale.

/// Only the first of an edge's curves is written, and an empty one if there is none.
bool WriteTrimSpline(XFStream& stream, const MObjectArray& curves, bool inParameterSpace) {
    Spline spline;
    MPointArray cvs;
    if (curves.length() > 0) {
        MStatus status;
        const MFnNurbsCurve curve(curves[0], &status);
        YRT_TRY(status);
        YRT_TRY(ReadSpline(curve, kAlongCurve, spline));
        YRT_TRY(curve.getCVs(cvs, MSpace::kObject));
    }
    stream.WriteLine(inParameterSpace ? "2d_parametric_curve" : "3d_local_curve");
    stream.WriteInt("degree", spline.degree);
    WriteKnotRow(stream, "knots", spline.knots);
    stream.WriteLine("cvs ", cvs.length());
    for (unsigned i = 0; i < cvs.length(); ++i)
        inParameterSpace ? stream.WriteLine('\t', cvs[i].x, ' ', cvs[i].y) : stream.WritePointItem(cvs[i]);
    return true;
}

bool WriteTrimCurve(XFStream& stream, MFnNurbsSurface& surface, unsigned region, unsigned boundary,
                    unsigned edge) {
    MStatus status;
    const MObjectArray parameterCurves = surface.edge(region, boundary, edge, true, &status);
    YRT_TRY(status);
    stream.WriteLine("TRIM_CURVE {");
    stream.IncIndent();
    if (parameterCurves.length() == 0) {
        stream.WriteLine("none");
    } else {
        const MObjectArray modelCurves = surface.edge(region, boundary, edge, false, &status);
        YRT_TRY(status);
        YRT_TRY(WriteTrimSpline(stream, parameterCurves, true));
        YRT_TRY(WriteTrimSpline(stream, modelCurves, false));
    }
    return stream.CloseBlock();
}

/// Null for a type that the format has no word for.
const char* BoundaryWord(MFnNurbsSurface::BoundaryType type) {
    switch (type) {
        case MFnNurbsSurface::kOuter: return "OuterBoundary_AntiClockWise";
        case MFnNurbsSurface::kInner: return "InnerBoundary_ClockWise";
        case MFnNurbsSurface::kSegment: return "BoundarySegment_CurveOnFace";
        case MFnNurbsSurface::kClosedSegment: return "ClosedBoundarySegment_ClosedCurveOnFace";
        default: return nullptr;
    }
}

bool WriteTrimBoundary(XFStream& stream, MFnNurbsSurface& surface, unsigned region, unsigned boundary) {
    MStatus status;
    const char* const word = BoundaryWord(surface.boundaryType(region, boundary, &status));
    YRT_TRY(status);
    const unsigned numEdges = surface.numEdges(region, boundary, &status);
    YRT_TRY(status);

    stream.WriteLine("BOUNDARY  {");
    stream.IncIndent();
    if (word) stream.WriteLine("type ", word);
    stream.WriteLine("num_curves ", numEdges);
    for (unsigned edge = 0; edge < numEdges; ++edge)
        YRT_TRY(WriteTrimCurve(stream, surface, region, boundary, edge));
    return stream.CloseBlock();
}

bool WriteTrimRegion(XFStream& stream, MFnNurbsSurface& surface, unsigned region) {
    MStatus status;
    const unsigned numBoundaries = surface.numBoundaries(region, &status);
    YRT_TRY(status);
    stream.WriteLine("REGION {");
    stream.IncIndent();
    stream.WriteLine("num_boundaries ", numBoundaries);
    for (unsigned boundary = 0; boundary < numBoundaries; ++boundary)
        YRT_TRY(WriteTrimBoundary(stream, surface, region, boundary));
    return stream.CloseBlock();
}

bool WriteTrimData(XFStream& stream, MFnNurbsSurface& surface) {
    MStatus status;
    const bool trimmed = surface.isTrimmedSurface(&status);
    YRT_TRY(status);
    stream.WriteInt("is_trimmed", trimmed);
    if (!trimmed) return true;

    const unsigned numRegions = surface.numRegions(&status);
    YRT_TRY(status);
    stream.WriteLine("num_regions ", numRegions);
    for (unsigned region = 0; region < numRegions; ++region)
        YRT_TRY(WriteTrimRegion(stream, surface, region));
    return true;
}

// Shapes without CVs

std::string EmptyCurveWarning(const std::string& name) {
    return "Nurbs Curve node \"" + name +
           "\" failed to export correctly. There may be some artifacts remaining in the exported YRT file - "
           "however they shouldn't be any critical failures.\n"
           "\tNormally this occurs when the nurbsCurve is invalid. Typically when it has zero CV's. i.e. It "
           "may have been created using the following mel code\n\n"
           "\t\tcreateNode nurbsCurve;\n";
}

std::string EmptySurfaceWarning(const std::string& name) {
    return "Could not attach a function set to nurbs surface \"" + name +
           "\". This is normally due to an invalid nurbs surface being defined.\n"
           "Often this is a result of having created the Nurbs manually, either via mel, ie\n\n"
           "\t\tcreateNode \"nurbsSurface\"\n\n"
           "or as the result of a bug within a plugin importer. This may cause a few artifacts within the "
           "exported YRT\n"
           "If the YRT fails to load, try again after running the mel command\n\n"
           "\t\tdelete \"" +
           name + "\";\n";
}

bool LeaveOutEmptyShape(const MObject& node, const std::string& warning) {
    ShowWarning(warning);
    SceneNodeTable& table = *GetSceneNodeTable();
    table.RemoveName(table.KeyOf(node));
    return true;
}

}  // namespace

bool WriteNurbsCurve(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnNurbsCurve curve(node, &status);
    if (!status) return LeaveOutEmptyShape(node, EmptyCurveWarning(NodeName(node)));
    Spline spline;
    YRT_TRY(ReadSpline(curve, kAlongCurve, spline));

    const bool isBezier = spline.IsOneCubicSpan();
    YRT_TRY(WriteGeometryHead(stream, node, isBezier ? "BEZIER_CURVE" : "NURBS_CURVE"));
    if (gExportOptions->version >= 4) stream.WriteInt("curve_type", spline.form);
    if (!isBezier) {
        stream.WriteInt("degree", spline.degree);
        stream.WriteLine("knots ", spline.knots.size());
        for (const float knot : spline.knots) stream.WriteFloatItem(knot);
    }
    return WriteNodeFooter(stream, node);
}

bool WriteNurbsSurface(XFStream& stream, const MObject& node) {
    MStatus status;
    MFnNurbsSurface surface(node, &status);
    if (!status) return LeaveOutEmptyShape(node, EmptySurfaceWarning(NodeName(node)));
    if (surface.isIntermediateObject()) return true;
    Spline u, v;
    YRT_TRY(ReadSpline(surface, kAlongU, u));
    YRT_TRY(ReadSpline(surface, kAlongV, v));

    const bool isBezier =
        u.IsOneCubicSpan() && v.IsOneCubicSpan() && u.form == kOpenForm && v.form == kOpenForm;
    YRT_TRY(WriteGeometryHead(stream, node, isBezier ? "BEZIER_PATCH" : "NURBS_SURFACE"));
    YRT_TRY(WriteTrimData(stream, surface));
    if (!isBezier) {
        stream.WriteInt("degree_u", u.degree);
        stream.WriteInt("degree_v", v.degree);
        stream.WriteInt("num_cvs_u", u.numCvs);
        stream.WriteInt("num_cvs_v", v.numCvs);
        stream.WriteInt("type_u", u.form);
        stream.WriteInt("type_v", v.form);
        WriteKnotRow(stream, "knots_u", u.knots);
        WriteKnotRow(stream, "knots_v", v.knots);
    }
    return WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
