#pragma once

#include <maya/MFnNurbsSurface.h>

#include <optional>

#include "host/Graph/Node.h"

namespace host {

/// Numbered as the forms of both function sets.
enum class NurbsForm { kOpen = 1, kClosed, kPeriodic };

/// One parameter direction of a curve or surface.
struct NurbsDirection {
    int degree = 1;
    NurbsForm form = NurbsForm::kOpen;
    std::vector<double> knots;  ///< As many as CVs + degree - 1.

    /// The CVs that close a periodic shape by repeating its first ones are counted.
    int CvCount() const { return static_cast<int>(knots.size()) - degree + 1; }
    int SpanCount() const { return CvCount() - degree; }
    /// The CVs that can be moved on their own: a periodic direction has one for each span, since the
    /// last `degree` CVs are bound to the first.
    int ComponentCount() const { return form == NurbsForm::kPeriodic ? SpanCount() : CvCount(); }
    /// The CV that this one repeats, else itself.
    int OriginalOf(int cv) const { return form == NurbsForm::kPeriodic ? cv % SpanCount() : cv; }
};

/// All of a curve or surface but its CVs. As constructed it has none.
struct NurbsLayout {
    NurbsDirection u;
    std::optional<NurbsDirection> v;  ///< Only a surface has one. It varies fastest among the CVs.

    int CvCount() const { return u.CvCount() * (v ? v->CvCount() : 1); }
    int OriginalOf(int cv) const;
    /// What the geometry iterator, components and deformer weights count. V varies fastest here too.
    int ComponentCount() const { return u.ComponentCount() * (v ? v->ComponentCount() : 1); }
    /// The CV that a component moves.
    int CvOfComponent(int component) const;
};

struct Nurbs {
    NurbsLayout layout;
    std::vector<MPoint> cvs;
};
using NurbsCurveData = DataOf<Nurbs, MFn::kNurbsCurveData>;

/// Throws unless degrees, knots and CVs fit each other, the overlap of a periodic direction included.
void CheckNurbs(const Nurbs& nurbs);

const NurbsLayout& LayoutOf(Node& shape);
/// At the current time: a shape keeps its CVs in "controlPoints", where they can be set and keyed.
std::vector<MPoint> CvsOf(Node& shape);
/// Fills a new shape with what `CheckNurbs` has accepted.
void SetNurbs(Node& shape, Nurbs nurbs);

struct TrimEdge {
    std::vector<Nurbs> parameterCurves;
    std::vector<Nurbs> modelCurves;
};

struct TrimBoundary {
    MFnNurbsSurface::BoundaryType type;
    std::vector<TrimEdge> edges;
};

/// The bulk data of a trimmed surface: the boundaries of each region. They are stored, never computed.
using TrimRegions = std::vector<std::vector<TrimBoundary>>;

}  // namespace host
