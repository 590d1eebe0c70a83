#include "host/Nodes/Nurbs/Nurbs.h"

#include <maya/MDistance.h>

#include <algorithm>

#include "host/Mel/Scene.h"
#include "host/Mel/Words.h"
#include "host/Nodes/Sets/Sets.h"

namespace host::mel {
namespace {

constexpr int kCubic = 3;
constexpr Word<NurbsForm> kNurbsForms[] = {
    {"open", NurbsForm::kOpen}, {"closed", NurbsForm::kClosed}, {"periodic", NurbsForm::kPeriodic}};

std::vector<MPoint> GivenCvs(const Call& call) {
    const std::vector<Value> values = call.Values("point");
    const auto coordinate = [&](size_t i) { return MDistance::uiToInternal(values[i].ToFloat()); };
    std::vector<MPoint> cvs;
    for (size_t i = 0; i < values.size(); i += 3)
        cvs.emplace_back(coordinate(i), coordinate(i + 1), coordinate(i + 2));
    return cvs;
}

NurbsDirection GivenDirection(const Call& call, const std::string& letter, NurbsForm form) {
    NurbsDirection direction{call.Int("degree" + letter, kCubic), form, {}};
    for (const Value& knot : call.Values("knot" + letter)) direction.knots.push_back(knot.ToFloat());
    return direction;
}

/// One unit for each span, and the ends repeated so that the curve touches its end CVs.
std::vector<double> ClampedKnots(int cvCount, int degree) {
    if (degree < 1 || cvCount <= degree) throw Error("Expected a degree above 0, and more points than that.");
    std::vector<double> knots;
    for (int knot = 1 - degree; knot < cvCount; ++knot)
        knots.push_back(std::clamp(knot, 0, cvCount - degree));
    return knots;
}

/// Selects the new shape's transform, which takes the name.
Node& AddNurbsShape(const Call& call, std::string_view type, Nurbs nurbs) {
    CheckNurbs(nurbs);
    Node& shape = CreateNode(type);
    SetNurbs(shape, std::move(nurbs));
    Node& transform = *shape.Parents().front();
    if (!call.String("name", "").empty()) Rename(transform, call.String("name"));
    SelectOnly(transform);
    return shape;
}

Value CurveCommand(const Call& call) {
    const NurbsForm form = call.Bool("periodic", false) ? NurbsForm::kPeriodic : NurbsForm::kOpen;
    // Filled member by member: when a later member of an aggregate initialiser throws (here only on a lack of
    // memory), GCC 12 destroys the members built before it twice.
    Nurbs curve;
    curve.layout.u = GivenDirection(call, "", form);
    curve.cvs = GivenCvs(call);
    NurbsDirection& u = curve.layout.u;
    if (u.knots.empty() && form == NurbsForm::kOpen)
        u.knots = ClampedKnots(static_cast<int>(curve.cvs.size()), u.degree);
    return UniqueName(*AddNurbsShape(call, "nurbsCurve", std::move(curve)).Parents().front());
}

Value SurfaceCommand(const Call& call) {
    const auto direction = [&](const std::string& letter) {
        return GivenDirection(call, letter, MeaningOf(kNurbsForms, call.String("form" + letter, "open")));
    };
    Nurbs surface;
    surface.layout.u = direction("U");
    surface.layout.v = direction("V");
    surface.cvs = GivenCvs(call);
    Node& shape = AddNurbsShape(call, "nurbsSurface", std::move(surface));
    AddToSet(NodeNamed("initialShadingGroup"), {{&shape}});
    return UniqueName(shape);
}

const CommandFamily kNurbsCommands{
    {"curve",
     CurveCommand,
     {},
     {{"n", "name", "s"},
      {"d", "degree", "i"},
      {"per", "periodic", "b"},
      {"k", "knot", "f", Flag::kRepeatable},
      {"p", "point", "fff", Flag::kRepeatable}}},
    {"surface",
     SurfaceCommand,
     {},
     {{"n", "name", "s"},
      {"du", "degreeU", "i"},
      {"dv", "degreeV", "i"},
      {"fu", "formU", "s"},
      {"fv", "formV", "s"},
      {"ku", "knotU", "f", Flag::kRepeatable},
      {"kv", "knotV", "f", Flag::kRepeatable},
      {"p", "point", "fff", Flag::kRepeatable}}},
};

}  // namespace
}  // namespace host::mel
