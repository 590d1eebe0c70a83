#include <maya/MDistance.h>

#include "host/Graph/Connections.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Mesh/Primitives.h"
#include "host/Nodes/Mesh/UvLinks.h"
#include "host/Nodes/Sets/Sets.h"

namespace host::mel {
namespace {

Extent ExtentOf(const Call& call, std::string_view sizeFlag, std::string_view divisionsFlag,
                int defaultDivisions) {
    // Keeps the count of a cube's corners within an int.
    constexpr int kMaxDivisions = 8192;
    const Extent extent{call.Has(sizeFlag) ? MDistance::uiToInternal(call.Get(sizeFlag).ToFloat()) : 1,
                        call.Int(divisionsFlag, defaultDivisions)};
    if (!(extent.size > 0)) throw Error("Flag -" + std::string(sizeFlag) + " must be above 0.");
    if (extent.divisions < 1 || extent.divisions > kMaxDivisions) {
        throw Error("Flag -" + std::string(divisionsFlag) + " must be from 1 to " +
                    std::to_string(kMaxDivisions) + ".");
    }
    return extent;
}

/// Makes the transform, the shaded shape and the history node, and selects the transform.
Value AddPrimitive(const Call& call, PolyMesh mesh, std::string_view defaultName,
                   std::string_view historyType) {
    Node& transform = CreateNode("transform", call.String("name", defaultName));
    Node& shape = CreateNode("mesh", ShapeNameFor(transform.Name()), &transform);
    SetMesh(shape, std::move(mesh));
    AddToSet(NodeNamed("initialShadingGroup"), {{&shape}});
    SelectOnly(transform);

    std::vector<std::string> names{UniqueName(transform)};
    if (call.Bool("constructionHistory", true)) {
        Node& history = CreateNode(historyType);
        Connect(history["output"], shape["inMesh"]);
        names.push_back(history.Name());
    }
    return names;
}

Value PolyCube(const Call& call) {
    PolyMesh cube =
        MakeCube(ExtentOf(call, "width", "subdivisionsX", 1), ExtentOf(call, "height", "subdivisionsY", 1),
                 ExtentOf(call, "depth", "subdivisionsZ", 1));
    return AddPrimitive(call, std::move(cube), "pCube#", "polyCube");
}

Value PolyPlane(const Call& call) {
    constexpr int kDivisions = 10;
    PolyMesh plane = MakePlane(ExtentOf(call, "width", "subdivisionsX", kDivisions),
                               ExtentOf(call, "height", "subdivisionsY", kDivisions));
    return AddPrimitive(call, std::move(plane), "pPlane#", "polyPlane");
}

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
      {"sz", "subdivisionsZ", "i"}}},
    {"polyPlane",
     PolyPlane,
     {},
     {{"n", "name", "s"},
      {"ch", "constructionHistory", "b"},
      {"w", "width", "f"},
      {"h", "height", "f"},
      {"sx", "subdivisionsX", "i"},
      {"sy", "subdivisionsY", "i"}}},
    {"uvLink", UvLink, {}, {{"m", "make"}, {"uvs", "uvSet", "s"}, {"t", "texture", "s"}}},
};

}  // namespace
}  // namespace host::mel
