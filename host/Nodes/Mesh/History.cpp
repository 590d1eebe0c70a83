// The nodes that make a primitive mesh from their attributes, at the start of a mesh's history.

#include <algorithm>

#include "host/Graph/Evaluate.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Mesh/Primitives.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

Extent ExtentOf(Node& node, std::string_view size, std::string_view divisions, double time) {
    return {std::max(0.0, Read<double>(node[size], time)),
            std::clamp(Read<int>(node[divisions], time), 1, kMostDivisions)};
}

PolyMesh CubeOf(Node& node, double time) {
    return MakeCube(ExtentOf(node, "width", "subdivisionsWidth", time),
                    ExtentOf(node, "height", "subdivisionsHeight", time),
                    ExtentOf(node, "depth", "subdivisionsDepth", time));
}

PolyMesh PlaneOf(Node& node, double time) {
    return MakePlane(ExtentOf(node, "width", "subdivisionsWidth", time),
                     ExtentOf(node, "height", "subdivisionsHeight", time));
}

Value PrimitiveOutput(const Plug& plug, double time) {
    Node& node = *plug.node;
    PolyMesh mesh = node.HasFn(MFn::kPolyCube) ? CubeOf(node, time) : PlaneOf(node, time);
    TurnUpTo(mesh, Read<MVector>(node["axis"], time));
    return std::make_shared<MeshData>(std::move(mesh));
}

const NodeTypes kHistoryTypes{
    {.name = "polyPrimitive",
     .abstract = true,
     .attributes = {Typed("output", "out", MFn::kMeshData).Output(PrimitiveOutput),
                    Xyz(Kind::kDouble, "axis", "ax", {0, 1, 0})}},
    {.name = "polyCube",
     .base = "polyPrimitive",
     .fn = MFn::kPolyCube,
     .attributes = {Distance("width", "w", 1).Keyable(), Distance("height", "h", 1).Keyable(),
                    Distance("depth", "d", 1).Keyable(), Int("subdivisionsWidth", "sw", 1).Keyable(),
                    Int("subdivisionsHeight", "sh", 1).Keyable(), Int("subdivisionsDepth", "sd", 1).Keyable(),
                    Enum("createUVs", "cuv", 3), Enum("texture", "tx", 1)}},
    // Maya gives the plane the kind of a mesh.
    {.name = "polyPlane",
     .base = "polyPrimitive",
     .fn = MFn::kPolyMesh,
     .attributes = {Distance("width", "w", 1).Keyable(), Distance("height", "h", 1).Keyable(),
                    Int("subdivisionsWidth", "sw", kPlaneDivisions).Keyable(),
                    Int("subdivisionsHeight", "sh", kPlaneDivisions).Keyable(), Enum("createUVs", "cuv", 1),
                    Enum("texture", "tx", 1)}},
};

}  // namespace
}  // namespace host
