#include "host/Nodes/Deformers/Sculpt.h"

#include "host/Graph/Connections.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

const NodeTypes kSculptTypes{
    {.name = "sculpt",
     .base = "geometryFilter",
     .fn = MFn::kSculpt,
     .attributes = {Enum("mode", "mo", 2), Enum("insideMode", "im", 1), Enum("dropoffType", "dt", 1),
                    Distance("maximumDisplacement", "md", 1).Keyable(),
                    Distance("dropoffDistance", "dd", 1).Keyable(),
                    Compound("startPosition", "sp",
                             {Distance("startPosX", "spx"), Distance("startPosY", "spy"),
                              Distance("startPosZ", "spz")}),
                    Matrix("sculptObjectMatrix", "sm"), Typed("sculptObjectGeometry", "sg")}},
};

}  // namespace

SculptTools CreateSculptTools(Node& sculpt) {
    Node& sphere = CreateHelperShape("implicitSphere", "sculptor#");
    Node& locator = CreateHelperShape("locator", sculpt.Name() + "StretchOrigin");
    const SculptTools tools{*sphere.Parents().front(), *locator.Parents().front()};
    Connect(tools.sculptor["worldMatrix"], sculpt["sculptObjectMatrix"]);
    Connect(sphere["sphere"], sculpt["sculptObjectGeometry"]);
    Connect(locator["worldPosition"], sculpt["startPosition"]);
    return tools;
}

}  // namespace host
