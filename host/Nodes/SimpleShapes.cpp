// Cameras, locators and render volumes.

#include <numbers>

#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

Value LocatorWorldPosition(const Plug& plug, double time) {
    Node& locator = *plug.node;
    const MMatrix world = Read<MMatrix>(locator["worldMatrix"].Element(plug.Parent().Index()), time);
    const MPoint position = Read<MPoint>(locator["localPosition"], time) * world;
    return position[static_cast<unsigned>(plug.attribute->IndexInParent())];
}

const NodeTypes kSimpleShapeTypes{
    // The aperture is in inches and the focal length in millimetres, whatever the scene's unit.
    {.name = "camera",
     .base = "shape",
     .fn = MFn::kCamera,
     .attributes = {Compound("cameraAperture", "cap",
                             {Double("horizontalFilmAperture", "hfa", 1.41732),
                              Double("verticalFilmAperture", "vfa", 0.94488)})
                        .Keyable(),
                    Double("focalLength", "fl", 35).Keyable(), Distance("nearClipPlane", "ncp", 0.1),
                    Distance("farClipPlane", "fcp", 1000), Bool("orthographic", "o")}},
    {.name = "locator",
     .base = "geometryShape",
     .fn = MFn::kLocator,
     .attributes = {Xyz(Kind::kDistance, "localPosition", "lp"),
                    Xyz(Kind::kDistance, "worldPosition", "wp").PerInstance().Output(LocatorWorldPosition)}},
    {.name = "implicitBox",
     .base = "geometryShape",
     .fn = MFn::kBox,
     // The parent's short name is no stem of its children's.
     .attributes = {Compound("size", "siz",
                             {Distance("sizeX", "szx", 1), Distance("sizeY", "szy", 1),
                              Distance("sizeZ", "szz", 1)})
                        .Keyable()}},
    {.name = "implicitCone",
     .base = "geometryShape",
     .fn = MFn::kCone,
     .attributes = {Angle("coneAngle", "ca", std::numbers::pi / 4).Keyable(),
                    Distance("coneCap", "cap", 1).Keyable()}},
    {.name = "implicitSphere",
     .base = "geometryShape",
     .fn = MFn::kSphere,
     .attributes = {Distance("radius", "rd", 1).Keyable(), Typed("sphere", "sp")}},
    {.name = "renderBox", .base = "implicitBox", .fn = MFn::kRenderBox},
    {.name = "renderCone", .base = "implicitCone", .fn = MFn::kRenderCone},
    {.name = "renderSphere", .base = "implicitSphere", .fn = MFn::kRenderSphere},
};

}  // namespace
}  // namespace host
