#include "host/Nodes/Deformers/Deformer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

/// Where geometry enters and leaves one kind of shape.
struct GeometryPorts {
    MFn::Type shape;
    const char* input;
    const char* worldOutput;
};

constexpr GeometryPorts kGeometryPorts[] = {
    {MFn::kMesh, "inMesh", "worldMesh"},
    {MFn::kNurbsCurve, "create", "worldSpace"},
    {MFn::kNurbsSurface, "create", "worldSpace"},
    {MFn::kLattice, "latticeInput", "worldLattice"},
};

const GeometryPorts* FindPorts(const Node& shape) {
    for (const GeometryPorts& ports : kGeometryPorts) {
        if (shape.HasFn(ports.shape)) return &ports;
    }
    return nullptr;
}

const GeometryPorts& PortsOf(const Node& shape) {
    if (const GeometryPorts* ports = FindPorts(shape)) return *ports;
    throw Error("Expected a deformable shape, found " + shape.Name());
}

Plug ShapeInput(Node& shape) { return shape[PortsOf(shape).input]; }

bool IsChainPlug(const Plug& plug, std::string_view attribute) {
    return plug && plug.node->HasFn(MFn::kGeometryFilt) && plug.attribute->Name() == attribute;
}

Plug InputFeeding(const Plug& output) {
    return (*output.node)["input"].Element(output.Index()).Child("inputGeometry");
}

bool IsGroupParts(const Plug& plug, std::string_view attribute) {
    return plug && plug.node->HasFn(MFn::kGroupParts) && plug.attribute->Name() == attribute;
}

/// What feeds geometry into the input, past the groupParts nodes between.
Plug GeometrySource(const Plug& input) {
    Plug source = Source(input);
    for (std::set<const Node*> seen;
         IsGroupParts(source, "outputGeometry") && seen.insert(source.node).second;)
        source = Source((*source.node)["inputGeometry"]);
    return source;
}

/// Where a new node is to take the geometry that enters the input: before the groupParts nodes that
/// belong to it.
Plug EntryOf(Plug input) {
    for (std::set<const Node*> seen;;) {
        const Plug source = Source(input);
        if (!IsGroupParts(source, "outputGeometry") || !seen.insert(source.node).second) return input;
        input = (*source.node)["inputGeometry"];
    }
}

/// What the geometry at the output enters, past the groupParts nodes between.
std::vector<Plug> GeometryDestinations(const Plug& output) {
    std::vector<Plug> found;
    std::set<const Node*> seen;
    for (std::vector<Plug> pending{output}; !pending.empty();) {
        const Plug from = pending.back();
        pending.pop_back();
        for (const Plug& next : Destinations(from)) {
            if (!IsGroupParts(next, "inputGeometry")) {
                found.push_back(next);
            } else if (seen.insert(next.node).second) {
                pending.push_back((*next.node)["outputGeometry"]);
            }
        }
    }
    return found;
}

/// Null when the chain ends before it reaches a shape.
Node* ShapeFedBy(Plug output) {
    std::set<std::pair<const Node*, int>> seen;
    while (seen.emplace(output.node, output.Index()).second) {
        Plug onward;
        for (const Plug& next : GeometryDestinations(output)) {
            if (FindPorts(*next.node)) return next.node;
            if (!onward && IsChainPlug(next, "inputGeometry")) onward = next;
        }
        if (!onward) break;
        output = (*onward.node)["outputGeometry"].Element(onward.Parent().Index());
    }
    return nullptr;
}

Plug FindOutput(const Node& deformer, const std::vector<Plug>& chain) {
    const auto isOwn = [&](const Plug& output) { return output.node == &deformer; };
    const auto found = std::find_if(chain.begin(), chain.end(), isOwn);
    return found == chain.end() ? Plug{} : *found;
}

void MoveSource(const Plug& from, const Plug& to) {
    const Plug source = Source(from);
    if (!source) return;
    Disconnect(source, from);
    Connect(source, to);
}

/// The groupId and the groupParts node through which a deformer takes one geometry.
struct GroupNodes {
    Node* groupId;
    Node* parts;
};

/// Under plain numbered names. Maya makes a deformer's before the tweak of a new chain makes its own, and
/// names them after the deformer only then, so that the first tweak of a scene has "groupId2".
GroupNodes MakeGroupNodes() {
    return {&CreateNode("groupId", "groupId#"), &CreateNode("groupParts", "groupParts#")};
}

/// Puts the deformer in front of the consumer for one more geometry, as Maya builds every chain: the
/// geometry enters through the groupParts node, and the groupId numbers both that node and the object group
/// through which the deformer's set holds the points.
void InsertBefore(Node& deformer, const GroupNodes& groups, const Plug& consumer) {
    const Plug input = deformer["input"].NextElement();
    Node& groupId = *groups.groupId;
    Node& parts = *groups.parts;
    MoveSource(consumer, parts["inputGeometry"]);
    Connect(groupId["groupId"], parts["groupId"]);
    Connect(parts["outputGeometry"], input.Child("inputGeometry"));
    Connect(groupId["groupId"], input.Child("groupId"));
    Connect(groupId["message"], DeformerSetOf(deformer)["groupNodes"].NextElement());
    Connect(deformer["outputGeometry"].Element(input.Index()), consumer);
}

void MakeDeformerSet(Node& deformer) {
    const bool isTweak = deformer.HasFn(MFn::kTweak);
    Node& set = CreateNode("objectSet", isTweak ? "tweakSet#" : deformer.Name() + "Set");
    Connect(deformer["message"], set["usedBy"].Element(0));
}

/// A new geometry of the deformer comes with the groupId of its groupParts node.
void JoinDeformerSet(Node& deformer, const SetMember& geometry, Node* groupId) {
    const MFn::Type kind = GeometryKindOf(*geometry.path.node).pointComponent;
    const SetMember points{geometry.path, std::make_shared<Component>(kind, PointIndicesOf(geometry))};
    Node& set = DeformerSetOf(deformer);
    AddToSet(set, points);
    if (groupId) NumberGroup(set, points, *groupId);
}

/// The original takes over the construction history, if there is any. Gives the tweak, whose set is still
/// empty, and its groupId.
std::pair<Node*, Node*> StartChain(const DagPath& path) {
    Node& shape = *path.node;
    Node& original = MakeIntermediateCopy(path, shape.Name() + "Orig");
    MoveSource(ShapeInput(shape), ShapeInput(original));
    Connect(WorldGeometryOf({&original}), ShapeInput(shape));

    Node& tweak = CreateNode("tweak");
    MakeDeformerSet(tweak);
    const GroupNodes groups = MakeGroupNodes();
    InsertBefore(tweak, groups, ShapeInput(shape));
    if (const Plug location = FindPlug(shape, "tweakLocation"); location && !Source(location))
        Connect(tweak[shape.HasFn(MFn::kMesh) ? "vlist[0].vertex[0]" : "plist[0].controlPoints[0]"],
                location);
    return {&tweak, groups.groupId};
}

/// The input that a new deformer is to feed. The tweak stays ahead of even the first.
Plug ConsumerAt(ChainPlace place, Node& shape, std::vector<Plug> chain) {
    if (!chain.empty() && chain.back().node->HasFn(MFn::kTweak)) chain.pop_back();
    return place == ChainPlace::kLast || chain.empty() ? ShapeInput(shape)
                                                       : EntryOf(InputFeeding(chain.back()));
}

void AppendShapesOf(const SetMember& geometry, std::vector<SetMember>& shapes) {
    Node& node = *geometry.path.node;
    if (FindPorts(node)) return shapes.push_back(geometry);
    const size_t before = shapes.size();
    for (Node* child : node.Children()) {
        if (FindPorts(*child) && !Read<bool>((*child)["intermediateObject"]))
            shapes.push_back({geometry.path.Child(*child), geometry.component});
    }
    if (shapes.size() == before) throw Error("Expected deformable geometry, found " + node.Name());
}

const NodeTypes kDeformerBaseTypes{
    {.name = "geometryFilter",
     .fn = MFn::kGeometryFilt,
     .abstract = true,
     .attributes = {Compound("input", "ip", {Typed("inputGeometry", "ig"), Int("groupId", "gi")}).Array(),
                    Float("envelope", "en", 1).Keyable(), Typed("outputGeometry", "og").Array()}},
    {.name = "weightGeometryFilter",
     .base = "geometryFilter",
     .fn = MFn::kWeightGeometryFilt,
     .abstract = true,
     .attributes = {Compound("weightList", "wl", {Float("weights", "w", 1).Array()}).Array()}},
    {.name = "tweak",
     .base = "geometryFilter",
     .fn = MFn::kTweak,
     .attributes = {Compound("plist", "pl", {Typed("controlPoints", "cp").Array()}).Array(),
                    Compound("vlist", "vl", {Typed("vertex", "vt").Array()}).Array()}},
};

}  // namespace

std::vector<SetMember> DeformableShapes(const std::vector<SetMember>& geometry) {
    std::vector<SetMember> shapes;
    for (const SetMember& each : geometry) AppendShapesOf(each, shapes);
    for (const SetMember& shape : shapes) {
        if (shape.component) PointIndicesOf(shape);
    }
    return shapes;
}

Node& CreateDeformer(std::string_view type, std::string_view name, const std::vector<SetMember>& geometry,
                     ChainPlace place) {
    const NodeType* known = FindNodeType(type);
    if (!known || !known->HasFn(MFn::kGeometryFilt))
        throw Error("Expected a deformer type, found " + std::string(type));
    const std::vector<SetMember> shapes = DeformableShapes(geometry);
    Node& deformer = CreateNode(type, name);
    MakeDeformerSet(deformer);
    AddGeometry(deformer, shapes, place);
    return deformer;
}

void AddGeometry(Node& deformer, const std::vector<SetMember>& geometry, ChainPlace place) {
    DeformerSetOf(deformer);
    struct Entry {
        SetMember member;
        std::optional<GroupNodes> groups;  ///< for a shape that the deformer does not deform yet
    };
    std::vector<Entry> entries;
    std::set<const Node*> entering;
    for (const SetMember& member : DeformableShapes(geometry)) {
        Node& shape = *member.path.node;
        const bool enters = !FindOutput(deformer, ChainOf(shape)) && entering.insert(&shape).second;
        entries.push_back({member, enters ? std::optional(MakeGroupNodes()) : std::nullopt});
    }
    // The points join the deformer's set before they join a new tweak's, as in Maya's files, where the
    // deformer's object group is the lower element.
    for (const Entry& entry : entries) {
        Node& shape = *entry.member.path.node;
        if (!entry.groups) {
            JoinDeformerSet(deformer, entry.member, nullptr);
            continue;
        }
        const std::vector<Plug> chain = ChainOf(shape);
        const auto [tweak, tweakId] =
            chain.empty() ? StartChain(entry.member.path) : std::pair<Node*, Node*>();
        InsertBefore(deformer, *entry.groups, ConsumerAt(place, shape, ChainOf(shape)));
        JoinDeformerSet(deformer, entry.member, entry.groups->groupId);
        if (tweak) JoinDeformerSet(*tweak, {entry.member.path}, tweakId);
    }
    for (const Entry& entry : entries) {
        if (!entry.groups) continue;
        Rename(*entry.groups->groupId, deformer.Name() + "GroupId");
        Rename(*entry.groups->parts, deformer.Name() + "GroupParts");
    }
}

Node& DeformerSetOf(Node& deformer) {
    for (const Plug& user : Destinations(deformer["message"])) {
        if (user.node->HasFn(MFn::kSet) && user.attribute->Name() == "usedBy") return *user.node;
    }
    throw Error(deformer.Name() + " has no deformer set", MStatus::kFailure);
}

std::vector<Plug> ChainOf(Node& shape) {
    std::vector<Plug> chain;
    std::set<const Node*> seen;
    Plug output = Source(ShapeInput(shape));
    for (; IsChainPlug(output, "outputGeometry") && seen.insert(output.node).second;
         output = GeometrySource(InputFeeding(output))) {
        chain.push_back(output);
    }
    return chain;
}

int GeometryIndexOf(Node& deformer, Node& shape) {
    if (const Plug output = FindOutput(deformer, ChainOf(shape))) return output.Index();
    throw Error(deformer.Name() + " does not deform " + shape.Name());
}

std::vector<Node*> OutputShapesOf(Node& deformer) {
    std::vector<Node*> shapes;
    const Plug outputs = deformer["outputGeometry"];
    for (const int index : outputs.Elements()) {
        if (Node* shape = ShapeFedBy(outputs.Element(index))) shapes.push_back(shape);
    }
    return shapes;
}

MBoundingBox DeformedBounds(Node& deformer) {
    MBoundingBox box;
    for (const SetMember& member : MembersOf(DeformerSetOf(deformer))) {
        const GeometryKind& kind = GeometryKindOf(*member.path.node);
        const MMatrix toWorld = WorldMatrix(member.path);
        for (const int index : PointIndicesOf(member))
            box.expand(kind.point(*member.path.node, index) * toWorld);
    }
    return box;
}

Plug WorldGeometryOf(const DagPath& shape) {
    return (*shape.node)[PortsOf(*shape.node).worldOutput].ForInstance(shape.instance);
}

Node& MakeIntermediateCopy(const DagPath& shape, std::string_view name) {
    Node& copy = CreateNode(shape.node->Type().Name(), name, shape.Parent().node);
    copy.CopyContents(*shape.node);
    Write(copy["intermediateObject"], true);
    return copy;
}

Node& CreateHelperShape(std::string_view type, std::string_view transformName) {
    Node& transform = CreateNode("transform", transformName);
    return CreateNode(type, transform.Name() + "Shape", &transform);
}

std::vector<int> PointIndicesOf(const SetMember& geometry) {
    Node& shape = *geometry.path.node;
    const GeometryKind& kind = GeometryKindOf(shape);
    if (geometry.component) {
        if (geometry.component->ApiType() != kind.pointComponent)
            throw Error("Expected points of " + shape.Name() + ", found other components");
        CheckComponent(shape, *geometry.component);
        return geometry.component->elements;
    }
    std::vector<int> all(kind.count(shape));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace host
