#include "host/Nodes/Geometry.h"

#include "host/Graph/Error.h"
#include "host/Nodes/Component.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

std::vector<GeometryKind>& GeometryKinds() {
    static std::vector<GeometryKind> kinds;
    return kinds;
}

MBoundingBox BoundsOfPoints(Node& shape) {
    const GeometryKind& kind = GeometryKindOf(shape);
    MBoundingBox box;
    for (int i = 0, count = kind.count(shape); i < count; ++i) box.expand(kind.point(shape, i));
    return box;
}

std::shared_ptr<Object> ParsePointComponent(Node& shape, std::string_view text) {
    const GeometryKind& kind = GeometryKindOf(shape);
    if (kind.columns)
        return ParseGridComponent(shape, text, kind.pointWord, kind.pointComponent, kind.columns(shape));
    return ParseComponent(shape, text, kind.pointWord, kind.pointComponent);
}

const NodeTypes kGeometryTypes{
    {.name = "geometryShape", .base = "shape", .fn = MFn::kGeometric, .abstract = true},
    // Every type below this one has a `GeometryRegistration`.
    {.name = "deformableShape",
     .base = "geometryShape",
     .abstract = true,
     .bounds = BoundsOfPoints,
     .component = ParsePointComponent},
    {.name = "controlPoint",
     .base = "deformableShape",
     .abstract = true,
     .attributes = {Compound("controlPoints", "cp",
                             {Distance("xValue", "xv"), Distance("yValue", "yv"), Distance("zValue", "zv")})
                        .Array()
                        .Keyable(),
                    Typed("tweakLocation", "twl")}},
    {.name = "surfaceShape",
     .base = "controlPoint",
     .fn = MFn::kSurface,
     .abstract = true,
     .attributes = {Bool("doubleSided", "ds", true), Bool("opposite", "op"),
                    Bool("castsShadows", "csh", true), Bool("receiveShadows", "rcsh", true)}},
};

}  // namespace

GeometryRegistration::GeometryRegistration(const GeometryKind& kind) { GeometryKinds().push_back(kind); }

const GeometryKind& GeometryKindOf(const Node& shape) {
    for (const GeometryKind& kind : GeometryKinds()) {
        if (shape.ApiType() == kind.shape) return kind;
    }
    throw Error("Expected a shape with points, found " + shape.Name());
}

}  // namespace host
