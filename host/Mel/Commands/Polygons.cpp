#include <maya/MDistance.h>

#include <set>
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

/// The node itself, or the nearest one of the type in the history of the mesh at or below it, past any
/// deformers.
Node* FindPrimitive(const std::string& name, std::string_view historyType) {
    Node& named = NodeNamed(name);
    if (named.Type().Name() == historyType) return &named;
    if (!named.IsDag()) return nullptr;
    std::vector<Node*> pending{MeshPathOf(PathNamed(name)).node};
    std::set<const Node*> seen(pending.begin(), pending.end());
    for (size_t next = 0; next < pending.size(); ++next) {
        if (pending[next]->Type().Name() == historyType) return pending[next];
        for (const auto& [key, link] : Links(*pending[next])) {
            if (link.source && seen.insert(link.source.node).second) pending.push_back(link.source.node);
        }
    }
    return nullptr;
}

Node& PrimitiveNamed(const std::string& name, std::string_view historyType) {
    if (Node* found = FindPrimitive(name, historyType)) return *found;
    throw Error("Expected a " + std::string(historyType) + " node or a mesh made by one, found " + name);
}

/// The attributes of the history node, as the flags that set them name them.
Value QueryPrimitive(const Call& call, std::span<const PrimitiveFlag> flags, std::string_view historyType) {
    if (call.Objects().size() != 1) throw Error("Expected one object to query.");
    const std::string_view queried = call.Queried();
    if (queried == "constructionHistory") return FindPrimitive(call.Object(0), historyType) != nullptr;
    Node& history = PrimitiveNamed(call.Object(0), historyType);
    if (queried == "axis") return ReadForUi(history["axis"]);
    for (const PrimitiveFlag& row : flags) {
        if (row.flag != queried) continue;
        const Plug plug = history[row.attribute];
        return row.isDivisions ? Value(Read<int>(plug)) : Value(ToUi(plug, Read<double>(plug)));
    }
    throw Error("Flag -" + std::string(queried) + " cannot be queried.");
}

Value PolyCube(const Call& call) {
    if (call.IsQuery()) return QueryPrimitive(call, kCubeFlags, "polyCube");
    if (!call.Objects().empty()) throw Error("Expected no object, found " + call.Object(0));
    return AddPrimitive(call, kCubeFlags, "pCube#", "polyCube");
}

Value PolyPlane(const Call& call) {
    if (call.IsQuery()) return QueryPrimitive(call, kPlaneFlags, "polyPlane");
    if (!call.Objects().empty()) throw Error("Expected no object, found " + call.Object(0));
    return AddPrimitive(call, kPlaneFlags, "pPlane#", "polyPlane");
}

/// With -texture, the uv sets that it is linked to; with -uvSet, the textures that are linked to it.
Value QueryUvLinks(const Call& call) {
    std::vector<std::string> names;
    if (call.Has("texture")) {
        for (const Plug& set : UvSetsLinkedTo(NodeNamed(call.String("texture")))) names.push_back(set.Name());
    } else {
        for (const Node* texture : TexturesLinkedTo(PlugNamed(call.Get("uvSet").ToString())))
            names.push_back(texture->Name());
    }
    return names;
}

Value UvLink(const Call& call) {
    if (call.IsQuery()) return QueryUvLinks(call);
    LinkUvSet(PlugNamed(call.Get("uvSet").ToString()), NodeNamed(call.Get("texture").ToString()));
    return {};
}

const CommandFamily kPolygonCommands{
    {"polyCube",
     PolyCube,
     {0, 1},
     {kQueryFlag,
      {"n", "name", "s"},
      {"ch", "constructionHistory", "b", Flag::kQueryable},
      {"w", "width", "f", Flag::kQueryable},
      {"h", "height", "f", Flag::kQueryable},
      {"d", "depth", "f", Flag::kQueryable},
      {"sx", "subdivisionsX", "i", Flag::kQueryable},
      {"sy", "subdivisionsY", "i", Flag::kQueryable},
      {"sz", "subdivisionsZ", "i", Flag::kQueryable},
      {"ax", "axis", "fff", Flag::kQueryable}}},
    {"polyPlane",
     PolyPlane,
     {0, 1},
     {kQueryFlag,
      {"n", "name", "s"},
      {"ch", "constructionHistory", "b", Flag::kQueryable},
      {"w", "width", "f", Flag::kQueryable},
      {"h", "height", "f", Flag::kQueryable},
      {"sx", "subdivisionsX", "i", Flag::kQueryable},
      {"sy", "subdivisionsY", "i", Flag::kQueryable},
      {"ax", "axis", "fff", Flag::kQueryable}}},
    {"uvLink",
     UvLink,
     {},
     {kQueryFlag,
      {"m", "make"},
      {"uvs", "uvSet", "s", Flag::kNarrowsQuery},
      {"t", "texture", "s", Flag::kNarrowsQuery}}},
};

}  // namespace
}  // namespace host::mel
