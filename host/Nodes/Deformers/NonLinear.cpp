#include "host/Nodes/Deformers/NonLinear.h"

#include <algorithm>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

std::vector<NonLinearKind> ListNonLinearKinds() {
    const AttributeRow low = Double("lowBound", "lb", -1), high = Double("highBound", "hb", 1);
    const AttributeRow amplitude = Double("amplitude", "amp"), dropoff = Double("dropoff", "dr"),
                       offset = Double("offset", "off");
    std::vector<NonLinearKind> kinds{
        {"bend", "deformBend", MFn::kDeformBend, {low, high, Angle("curvature", "cur")}},
        {"twist",
         "deformTwist",
         MFn::kDeformTwist,
         {low, high, Angle("startAngle", "sa"), Angle("endAngle", "ea")}},
        {"squash",
         "deformSquash",
         MFn::kDeformSquash,
         {low, high, Double("startSmoothness", "ss"), Double("endSmoothness", "es"),
          Double("maxExpandPos", "mp", 0.5), Double("expand", "exp", 1), Double("factor", "fac")}},
        {"flare",
         "deformFlare",
         MFn::kDeformFlare,
         {low, high, Double("startFlareX", "sfx", 1), Double("startFlareZ", "sfz", 1),
          Double("endFlareX", "efx", 1), Double("endFlareZ", "efz", 1), Double("curve", "crv")}},
        {"sine",
         "deformSine",
         MFn::kDeformSine,
         {low, high, amplitude, Double("wavelength", "wav", 2), dropoff, offset}},
        {"wave",
         "deformWave",
         MFn::kDeformWave,
         {Double("minRadius", "mnr"), Double("maxRadius", "mxr", 1), amplitude,
          Double("wavelength", "wav", 1), dropoff, Double("dropoffPosition", "dp"), offset}},
    };
    for (NonLinearKind& kind : kinds) {
        for (AttributeRow& value : kind.values) value.keyable = true;
    }
    return kinds;
}

/// So that the bounds of -1 and 1 span the box.
void FitHandle(Node& handle, const MBoundingBox& box) {
    Write(handle["translate"], box.center());
    const double reach = std::max({box.width(), box.height(), box.depth()}) / 2;
    if (reach > 0) Write(handle["scale"], MVector(reach, reach, reach));
}

const NodeTypes kNonLinearTypes{
    {.name = "nonLinear",
     .base = "weightGeometryFilter",
     .fn = MFn::kNonLinear,
     .attributes = {Typed("deformerData", "dd"), Matrix("matrix", "ma")}},
    {.name = "deformFunc",
     .base = "shape",
     .fn = MFn::kDeformFunc,
     .abstract = true,
     .attributes = {Typed("deformerData", "dd")}},
};

const struct NonLinearHandleTypes {
    NonLinearHandleTypes() {
        for (const NonLinearKind& kind : NonLinearKinds())
            RegisterNodeType(
                {.name = kind.handleType, .base = "deformFunc", .fn = kind.fn, .attributes = kind.values});
    }
} kNonLinearHandleTypes;

}  // namespace

std::span<const NonLinearKind> NonLinearKinds() {
    static const std::vector<NonLinearKind> kinds = ListNonLinearKinds();
    return kinds;
}

Node& CreateNonLinear(const NonLinearKind& kind, std::string_view name,
                      const std::vector<SetMember>& geometry) {
    Node& deformer =
        CreateDeformer("nonLinear", name.empty() ? kind.word + '#' : std::string(name), geometry);
    Node& shape = CreateHelperShape(kind.handleType, deformer.Name() + "Handle");
    Node& handle = *shape.Parents().front();
    FitHandle(handle, DeformedBounds(deformer));
    Connect(handle["worldMatrix"], deformer["matrix"]);
    Connect(shape["deformerData"], deformer["deformerData"]);
    for (const AttributeRow& value : kind.values) {
        deformer.AddAttribute(std::make_shared<Attribute>(value));
        Connect(deformer[value.longName], shape[value.longName]);
    }
    return deformer;
}

}  // namespace host
