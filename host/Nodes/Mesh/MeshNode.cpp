#include "host/Nodes/Mesh/MeshNode.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Component.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

/// The offsets are worked into the points when the mesh is read, which is why it is all mutable.
struct MeshState {
    mutable PolyMesh mesh;
    mutable std::map<int, MFloatVector> restPoints;                  ///< Of the vertices that have an offset.
    mutable std::optional<std::pair<uint64_t, double>> offsetsAsOf;  ///< The scene's changes and time.
    /// The primitive node that the mesh was last made from, and the count of its changes then.
    mutable std::pair<const Node*, uint64_t> madeFrom{nullptr, 0};
    /// The scene's changes when the history was last looked at: nothing can have changed there since.
    mutable std::optional<uint64_t> historySeenAt;
    /// Likewise for the names of the uv sets.
    mutable std::optional<uint64_t> namesSeenAt;
};

/// A mesh whose history starts with a primitive node is made anew when that node has changed. Edits made
/// since then are lost, as they would be in Maya when they are no part of the history.
void FollowPrimitive(Node& shape, const MeshState& state) {
    if (state.historySeenAt == SceneChanges()) return;
    state.historySeenAt = SceneChanges();
    const Plug source = Source(shape["inMesh"]);
    if (!source || !source.node->Type().IsA("polyPrimitive")) return;
    const std::pair madeFrom(static_cast<const Node*>(source.node), source.node->plugs.revision);
    if (state.madeFrom == madeFrom) return;
    const Value output = Evaluate(source);
    if (const PolyMesh* made = output.As<MeshData>()) {
        state.mesh = *made;
        state.restPoints.clear();
        state.offsetsAsOf.reset();
    }
    state.madeFrom = madeFrom;
}

MFloatVector OffsetOf(Node& shape, int vertex) { return Read<MFloatVector>(shape["pnts"].Element(vertex)); }

void ApplyOffsets(Node& shape, const MeshState& state) {
    for (const int vertex : shape["pnts"].Elements()) {
        if (state.mesh.HasVertex(vertex)) state.restPoints.try_emplace(vertex, state.mesh.Points()[vertex]);
    }
    for (const auto& [vertex, rest] : state.restPoints)
        state.mesh.SetPoint(vertex, rest + OffsetOf(shape, vertex));
}

template <class Set>
std::optional<size_t> FindMeshSet(const std::vector<Set>& sets, std::string_view name) {
    for (size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].name == name) return i;
    }
    return std::nullopt;
}

template <class Set>
size_t MeshSetIndex(const std::vector<Set>& sets, size_t current, std::string_view name) {
    const std::optional<size_t> index = name.empty() ? current : FindMeshSet(sets, name);
    if (!index || *index >= sets.size())
        throw Error("The mesh has no set named \"" + std::string(name) + '"');
    return *index;
}

template <class Set>
std::string AddMeshSet(std::vector<Set>& sets, std::string_view wanted) {
    if (wanted.empty()) throw Error("Expected a name for the set, found none");
    std::string name(wanted);
    for (int number = 1; FindMeshSet(sets, name); ++number)
        name = std::string(wanted) + std::to_string(number);
    return sets.emplace_back().name = name;
}

void MaterializeUvSets(Node& shape) {
    for (size_t i = 0; i < shape.Bulk<MeshState>().mesh.UvSets().size(); ++i)
        shape["uvSet"].Element(i).Materialize();
}

/// The set's own name until one is set here, which renames the set.
Value UvSetName(const Plug& plug, double) {
    if (IsSet(plug)) return StoredValue(plug);
    const std::vector<UvSet>& sets = plug.node->Bulk<MeshState>().mesh.UvSets();
    const size_t index = plug.Parent().Index();
    return index < sets.size() ? sets[index].name : std::string();
}

/// Maya keeps the names of the sets in these plugs; a name set there is the set's name.
void ApplySetNames(Node& shape, const MeshState& state) {
    if (state.namesSeenAt == SceneChanges()) return;
    state.namesSeenAt = SceneChanges();
    const Plug sets = shape["uvSet"];
    for (const int index : sets.Elements()) {
        const Plug name = sets.Element(index).Child("uvSetName");
        if (static_cast<size_t>(index) >= state.mesh.UvSets().size() || !IsSet(name)) continue;
        const std::string* given = StoredValue(name).As<StringData>();
        if (given && *given != state.mesh.UvSets()[index].name) state.mesh.EditUvSets()[index].name = *given;
    }
}

std::shared_ptr<Object> ParseMeshComponent(Node& shape, std::string_view text) {
    if (auto faces = ParseComponent(shape, text, "f", MFn::kMeshPolygonComponent)) return faces;
    return ParseComponent(shape, text, "vtx", MFn::kMeshVertComponent);
}

const GeometryRegistration kMeshGeometry({
    MFn::kMesh,
    MFn::kMeshVertComponent,
    "vtx",
    [](Node& shape) { return MeshOf(shape).NumVertices(); },
    [](Node& shape, int vertex) { return MPoint(MeshOf(shape).Points()[vertex]); },
    [](Node& shape, int vertex, const MPoint& point) { MoveVertex(shape, vertex, point); },
});

const NodeTypes kMeshTypes{
    {.name = "mesh",
     .base = "surfaceShape",
     .fn = MFn::kMesh,
     .attributes = {Typed("inMesh", "i", MFn::kMeshData), Typed("outMesh", "o", MFn::kMeshData),
                    Typed("worldMesh", "w", MFn::kMeshData).PerInstance(),
                    Compound("pnts", "pt",
                             {Distance("pntx", "px"), Distance("pnty", "py"), Distance("pntz", "pz")})
                        .Array()
                        .Keyable(),
                    Compound("uvSet", "uvst", {String("uvSetName", "uvsn").Computed(UvSetName)}).Array()},
     .stem = "polySurfaceShape",
     .onCreate = MaterializeUvSets,
     .component = ParseMeshComponent},
};

}  // namespace

const PolyMesh& MeshOf(Node& shape) {
    const MeshState& state = shape.Bulk<MeshState>();
    FollowPrimitive(shape, state);
    ApplySetNames(shape, state);
    const std::pair now(SceneChanges(), CurrentTime());
    if (state.offsetsAsOf != now) ApplyOffsets(shape, state);
    state.offsetsAsOf = now;
    return state.mesh;
}

PolyMesh& EditMesh(Node& shape) {
    MeshOf(shape);
    return shape.EditBulk<MeshState>().mesh;
}

void SetMesh(Node& shape, PolyMesh mesh) {
    shape.EditBulk<MeshState>() = {std::move(mesh)};
    MaterializeUvSets(shape);
}

void MoveVertex(Node& shape, int vertex, const MFloatVector& position) {
    MeshOf(shape);
    MeshState& state = shape.EditBulk<MeshState>();
    const auto rest = state.restPoints.find(vertex);
    if (rest != state.restPoints.end()) rest->second = position - OffsetOf(shape, vertex);
    state.mesh.SetPoint(vertex, position);
    state.offsetsAsOf = {SceneChanges(), CurrentTime()};
}

std::string AddUvSet(Node& shape, std::string_view name) {
    std::vector<UvSet>& sets = EditMesh(shape).EditUvSets();
    std::string given = AddMeshSet(sets, name);
    shape["uvSet"].Element(sets.size() - 1).Materialize();
    return given;
}

std::string AddColorSet(Node& shape, std::string_view name) {
    return AddMeshSet(EditMesh(shape).colorSets, name);
}

size_t UvSetIndex(const PolyMesh& mesh, std::string_view name) {
    return MeshSetIndex(mesh.UvSets(), mesh.currentUvSet, name);
}

size_t ColorSetIndex(const PolyMesh& mesh, std::string_view name) {
    return MeshSetIndex(mesh.colorSets, mesh.currentColorSet, name);
}

DagPath MeshPathOf(const DagPath& path) {
    const DagPath shape = ShapeOf(path);
    if (!shape || !shape.node->HasFn(MFn::kMesh)) throw Error("Expected a mesh, found " + path.PartialName());
    return shape;
}

}  // namespace host
