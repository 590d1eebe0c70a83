// Cameras, locators and render volumes.

#include <numbers>

#include "host/Graph/Evaluate.h"
#include "host/Graph/Scene.h"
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

struct StartupCamera {
    const char* name;
    MVector translate;
    MVector rotateDegrees;
    const char* view;  ///< The flag of "viewSet" that looks through it.
    bool orthographic;
    double centerOfInterest;
};

// As every new scene has them, hidden. The orthographic views stand back 100.1 units along their axis.
constexpr double kOrthographicDistance = 100.1;
const StartupCamera kStartupCameras[] = {
    {"persp", {28, 21, 28}, {-27.938352729602379, 45, 0}, "-p", false, 44.82186966202994},
    {"top", {0, kOrthographicDistance, 0}, {-90, 0, 0}, "-t", true, kOrthographicDistance},
    {"front", {0, 0, kOrthographicDistance}, {0, 0, 0}, "-f", true, kOrthographicDistance},
    {"side", {kOrthographicDistance, 0, 0}, {0, 90, 0}, "-s", true, kOrthographicDistance},
};

void CreateStartupCameras() {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    for (const StartupCamera& camera : kStartupCameras) {
        const std::string name = camera.name;
        Node& transform = CreateNode("transform", name);
        Node& shape = CreateNode("camera", name + "Shape", &transform);
        transform.isDefault = shape.isDefault = true;
        Write(transform["translate"], camera.translate);
        Write(transform["rotate"], camera.rotateDegrees * kRadiansPerDegree);
        for (Node* node : {&transform, &shape}) Write((*node)["visibility"], false);
        Write(shape["renderable"], !camera.orthographic);
        Write(shape["orthographic"], camera.orthographic);
        if (camera.orthographic) Write(shape["orthographicWidth"], 30.0);
        Write(shape["centerOfInterest"], camera.centerOfInterest);
        Write(shape["imageName"], name);
        Write(shape["depthName"], name + "_depth");
        Write(shape["maskName"], name + "_mask");
        Write(shape["homeCommand"], std::string("viewSet ") + camera.view + " %camera");
    }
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
                    Distance("farClipPlane", "fcp", 1000), Bool("orthographic", "o"),
                    Distance("orthographicWidth", "ow", 10), Distance("centerOfInterest", "coi", 5),
                    Bool("renderable", "rnd", true), String("imageName", "imn"), String("depthName", "den"),
                    String("maskName", "man"), String("homeCommand", "hc")},
     .onNewScene = CreateStartupCameras},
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
