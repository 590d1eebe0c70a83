#include <maya/MDistance.h>

#include <span>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Mesh/Primitives.h"
#include "host/Nodes/Mesh/UvLinks.h"
#include "host/Nodes/Sets/Sets.h"

namespace host::mel {
namespace {

/// The flags that set a primitive's attributes: its sizes, in the user's unit, and its divisions.
struct PrimitiveFlag {
    std::string_view flag, attribute;
    bool isDivisions;
};

constexpr PrimitiveFlag kCubeFlags[] = {
    {"width", "width", false},
    {"height", "height", false},
    {"depth", "depth", false},
    {"subdivisionsX", "subdivisionsWidth", true},
    {"subdivisionsY", "subdivisionsHeight", true},
    {"subdivisionsZ", "subdivisionsDepth", true},
};
constexpr PrimitiveFlag kPlaneFlags[] = {
    {"width", "width", false},
    {"height", "height", false},
    {"subdivisionsX", "subdivisionsWidth", true},
    {"subdivisionsY", "subdivisionsHeight", true},
};

void SetFromFlag(const Call& call, const PrimitiveFlag& row, Node& history) {
    if (!call.Has(row.flag)) return;
    const std::string name = "Flag -" + std::string(row.flag);
    if (row.isDivisions) {
        const int divisions = call.Get(row.flag).ToInt();
        if (divisions < 1 || divisions > kMostDivisions)
            throw Error(name + " must be from 1 to " + std::to_string(kMostDivisions) + ".");
        Write(history[row.attribute], divisions);
    } else {
        const double size = MDistance::uiToInternal(call.Get(row.flag).ToFloat());
        if (!(size > 0)) throw Error(name + " must be above 0.");
        Write(history[row.attribute], size);
    }
}

/// Makes the transform, the shaded shape and the history node, and selects the transform. The shape's mesh
/// comes from the history node; without history it is that node's mesh, and the node goes.
Value AddPrimitive(const Call& call, std::span<const PrimitiveFlag> flags, std::string_view defaultName,
                   std::string_view historyType) {
    Node& history = CreateNode(historyType);
    try {
        for (const PrimitiveFlag& row : flags) SetFromFlag(call, row, history);
        if (call.Has("axis")) WriteFromUi(history["axis"], call.Values("axis"));
    } catch (...) {
        DeleteNode(history);
        throw;
    }

    Node& transform = CreateNode("transform", call.String("name", defaultName));
    Node& shape = CreateNode("mesh", ShapeNameFor(transform.Name()), &transform);
    Connect(history["output"], shape["inMesh"]);
    MeshOf(shape);
    AddToSet(NodeNamed("initialShadingGroup"), {{&shape}});
    SelectOnly(transform);

    std::vector<std::string> names{UniqueName(transform)};
    if (call.Bool("constructionHistory", true)) {
        names.push_back(history.Name());
    } else {
        PolyMesh mesh = MeshOf(shape);
        DeleteNode(history);
        SetMesh(shape, std::move(mesh));
    }
    return names;
}

Value PolyCube(const Call& call) { return AddPrimitive(call, kCubeFlags, "pCube#", "polyCube"); }

Value PolyPlane(const Call& call) { return AddPrimitive(call, kPlaneFlags, "pPlane#", "polyPlane"); }

Value UvLink(const Call& call) {
    LinkUvSet(PlugNamed(call.Get("uvSet").ToString()), NodeNamed(call.Get("texture").ToString()));
    return {};
}

const CommandFamily kPolygonCommands{
    {"polyCube",
     PolyCube,
     {},
     {{"n", "name", "s"},
      {"ch", "constructionHistory", "b"},
      {"w", "width", "f"},
      {"h", "height", "f"},
      {"d", "depth", "f"},
      {"sx", "subdivisionsX", "i"},
      {"sy", "subdivisionsY", "i"},
      {"sz", "subdivisionsZ", "i"},
      {"ax", "axis", "fff"}}},
    {"polyPlane",
     PolyPlane,
     {},
     {{"n", "name", "s"},
      {"ch", "constructionHistory", "b"},
      {"w", "width", "f"},
      {"h", "height", "f"},
      {"sx", "subdivisionsX", "i"},
      {"sy", "subdivisionsY", "i"},
      {"ax", "axis", "fff"}}},
    {"uvLink", UvLink, {}, {{"m", "make"}, {"uvs", "uvSet", "s"}, {"t", "texture", "s"}}},
};

}  // namespace
}  // namespace host::mel
