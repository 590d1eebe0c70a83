#include "host/Nodes/Sets/Sets.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_set>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"

namespace host {
namespace {

constexpr int kNoGroup = -1;
constexpr MFn::Type kFaces = MFn::kMeshPolygonComponent;

/// What the "objectGroups" of one instance hold. The connections decide: an entry whose group has lost its
/// set means nothing.
struct InstanceGroups {
    struct Group {
        MFn::Type kind;
        std::set<int> elements;
    };

    std::map<int, Group> groups;                             ///< By logical index.
    std::map<size_t, std::map<MFn::Type, int>> groupsOfSet;  ///< By the set's serial, then by kind.
    std::vector<int> shadingGroupOfFace;                     ///< Makes the test for exclusivity one look-up.
};
using ShapeGroups = std::map<unsigned, InstanceGroups>;

InstanceGroups& EditGroups(const DagPath& path) { return path.node->EditBulk<ShapeGroups>()[path.instance]; }

const InstanceGroups& GroupsOf(const DagPath& path) {
    static const InstanceGroups kNone;
    const ShapeGroups& all = path.node->Bulk<ShapeGroups>();
    const auto found = all.find(path.instance);
    return found == all.end() ? kNone : found->second;
}

bool IsShadingGroup(const Node& set) { return set.HasFn(MFn::kShadingEngine); }

Plug WholePlug(const DagPath& path) {
    return path.node->IsDag() ? (*path.node)["instObjGroups"].Element(path.instance)
                              : (*path.node)["message"];
}

Plug GroupPlug(const DagPath& path, int group) {
    return WholePlug(path).Child("objectGroups").Element(group);
}

bool IsMemberSlot(const Plug& plug) {
    return plug.node->HasFn(MFn::kSet) &&
           (plug.attribute->Name() == "dagSetMembers" || plug.attribute->Name() == "dnSetMembers");
}

/// The element of the set's members that the plug feeds; else null. A set may have very many members and a
/// node very many sets, so it looks from the end with fewer connections.
Plug SlotIn(const Node& set, const Plug& member) {
    const std::vector<Plug>& fed = Destinations(member);
    if (fed.size() <= Links(set).size()) {
        for (const Plug& slot : fed) {
            if (slot.node == &set && IsMemberSlot(slot)) return slot;
        }
    } else {
        for (const auto& [key, link] : Links(set)) {
            if (link.source == member && IsMemberSlot(link.plug)) return link.plug;
        }
    }
    return {};
}

Node* ShadingGroupFedBy(const Plug& member) {
    for (const Plug& slot : Destinations(member)) {
        if (IsShadingGroup(*slot.node) && IsMemberSlot(slot)) return slot.node;
    }
    return nullptr;
}

/// The group that the set was given for those components of the instance, whether it still holds it or not.
int RecordedGroup(const Node& set, const DagPath& path, MFn::Type kind) {
    const auto& bySet = GroupsOf(path).groupsOfSet;
    const auto kinds = bySet.find(set.Serial());
    if (kinds == bySet.end() || !kinds->second.contains(kind)) return kNoGroup;
    return kinds->second.at(kind);
}

int FindGroup(const Node& set, const DagPath& path, MFn::Type kind) {
    const int group = RecordedGroup(set, path, kind);
    return group != kNoGroup && SlotIn(set, GroupPlug(path, group)) ? group : kNoGroup;
}

/// The set's groupId that numbers the object group, else null.
Node* GroupIdOf(const Node& set, const Plug& group) {
    const Plug id = Source(group.Child("objectGroupId"));
    if (!id) return nullptr;
    for (const Plug& user : Destinations((*id.node)["message"])) {
        if (user.node == &set && user.attribute->Name() == "groupNodes") return id.node;
    }
    return nullptr;
}

/// An object group that the set held before it lost all of its elements keeps its number, so it takes the
/// group back rather than start another.
int FormerGroup(const Node& set, const DagPath& path, MFn::Type kind) {
    const int group = RecordedGroup(set, path, kind);
    return group != kNoGroup && GroupIdOf(set, GroupPlug(path, group)) ? group : kNoGroup;
}

int FindOrMakeGroup(Node& set, const DagPath& path, MFn::Type kind) {
    int group = FindGroup(set, path, kind);
    if (group != kNoGroup) return group;
    group = FormerGroup(set, path, kind);
    if (group != kNoGroup) {
        Connect(GroupPlug(path, group), set["dagSetMembers"].NextElement());
        return group;
    }
    InstanceGroups& instance = EditGroups(path);
    group = WholePlug(path).Child("objectGroups").NextElement().Index();
    if (!instance.groups.empty()) group = std::max(group, instance.groups.rbegin()->first + 1);
    Connect(GroupPlug(path, group), set["dagSetMembers"].NextElement());
    instance.groups[group] = {kind};
    return instance.groupsOfSet[set.Serial()][kind] = group;
}

Node* ShadingGroupOfFace(const DagPath& path, int face) {
    const std::vector<int>& groups = GroupsOf(path).shadingGroupOfFace;
    const bool known = static_cast<size_t>(face) < groups.size() && groups[face] != kNoGroup;
    return known ? ShadingGroupFedBy(GroupPlug(path, groups[face])) : nullptr;
}

/// Writes what the object group holds into its "objectGrpCompList", and into the "inputComponents" of each
/// groupParts node that its groupId numbers, as Maya keeps them in agreement.
void ShowGroup(const DagPath& path, int group) {
    const InstanceGroups::Group& held = GroupsOf(path).groups.at(group);
    const Value list = ComponentListOf(
        *path.node, Component(held.kind, std::vector(held.elements.begin(), held.elements.end())));
    const Plug plug = GroupPlug(path, group);
    SetValue(plug.Child("objectGrpCompList"), list);
    const Plug id = Source(plug.Child("objectGroupId"));
    if (!id) return;
    for (const Plug& user : Destinations(id)) {
        if (user.node->HasFn(MFn::kGroupParts) && user.attribute->Name() == "groupId")
            SetValue((*user.node)["inputComponents"], list);
    }
}

void AddElements(Node& set, const DagPath& path, const Component& component) {
    if (component.elements.empty()) return;
    const int group = FindOrMakeGroup(set, path, component.ApiType());
    InstanceGroups& instance = EditGroups(path);
    instance.groups[group].elements.insert(component.elements.begin(), component.elements.end());
    ShowGroup(path, group);
    if (!IsShadingGroup(set)) return;
    instance.shadingGroupOfFace.resize(ComponentCount(*path.node, kFaces), kNoGroup);
    for (const int face : component.elements) instance.shadingGroupOfFace[face] = group;
}

void RemoveElements(Node& set, const DagPath& path, const Component& component) {
    if (const Plug whole = SlotIn(set, WholePlug(path))) {
        Component all(component.ApiType(), std::vector<int>(ComponentCount(*path.node, component.ApiType())));
        std::iota(all.elements.begin(), all.elements.end(), 0);
        RemoveElement(whole);
        AddElements(set, path, all);
    }
    const int group = FindGroup(set, path, component.ApiType());
    if (group == kNoGroup) return;
    InstanceGroups& instance = EditGroups(path);
    std::set<int>& elements = instance.groups[group].elements;
    for (const int element : component.elements) {
        if (elements.erase(element) && IsShadingGroup(set)) instance.shadingGroupOfFace[element] = kNoGroup;
    }
    ShowGroup(path, group);
    if (elements.empty()) RemoveElement(SlotIn(set, GroupPlug(path, group)));
}

void RemoveGroups(const Node& set, const DagPath& path) {
    const auto& bySet = GroupsOf(path).groupsOfSet;
    const auto kinds = bySet.find(set.Serial());
    if (kinds == bySet.end()) return;
    for (const auto& [kind, group] : kinds->second) {
        if (const Plug slot = SlotIn(set, GroupPlug(path, group))) RemoveElement(slot);
    }
}

/// The other shading groups that hold some of the member.
std::vector<Node*> RivalsOf(const Node& set, const SetMember& member) {
    if (!IsShadingGroup(set)) return {};
    std::vector<Node*> rivals;
    const auto note = [&](Node* group) {
        if (group && group != &set && std::find(rivals.begin(), rivals.end(), group) == rivals.end())
            rivals.push_back(group);
    };
    if (member.component) {
        note(ShadingGroupFedBy(WholePlug(member.path)));
        for (const int face : member.component->elements) note(ShadingGroupOfFace(member.path, face));
    } else {
        for (Node* group : ShadingGroupsOf(member.path)) note(group);
    }
    return rivals;
}

std::vector<SetMember> ShapesBelow(const DagPath& top) {
    std::vector<SetMember> shapes;
    for (std::vector<DagPath> pending{top}; !pending.empty();) {
        const DagPath path = pending.back();
        pending.pop_back();
        if (path.node->HasFn(MFn::kGeometric)) shapes.push_back({path});
        const std::vector<Node*>& children = path.node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!Read<bool>((**child)["intermediateObject"])) pending.push_back(path.Child(**child));
        }
    }
    return shapes;
}

/// A deformer's set holds points through the object groups that its groupIds number.
bool IsDeformerSet(const Node& set) {
    for (const auto& [key, link] : Links(set)) {
        if (link.plug.attribute->Name() == "usedBy" && link.source.node->HasFn(MFn::kGeometryFilt))
            return true;
    }
    return false;
}

/// A deformer's set that is given a whole shape holds all of its points.
std::vector<SetMember> AllPointsBelow(const DagPath& top) {
    std::vector<SetMember> shapes = ShapesBelow(top);
    std::erase_if(shapes,
                  [](const SetMember& shape) { return !shape.path.node->Type().IsA("deformableShape"); });
    if (shapes.empty()) throw Error("Expected deformable geometry, found " + top.PartialName());
    for (SetMember& shape : shapes) {
        Node& node = *shape.path.node;
        std::vector<int> all(ComponentCount(node, GeometryKindOf(node).pointComponent));
        std::iota(all.begin(), all.end(), 0);
        shape.component = std::make_shared<Component>(GeometryKindOf(node).pointComponent, std::move(all));
    }
    return shapes;
}

/// What the set really holds when it is given this member. Throws for what it cannot hold.
std::vector<SetMember> ResolveMember(const Node& set, const SetMember& member) {
    if (!member.component) {
        if (member.path.node == &set) throw Error("A set cannot hold itself: " + set.Name());
        if (member.path.node->IsDag() && IsDeformerSet(set)) return AllPointsBelow(member.path);
        return IsShadingGroup(set) ? ShapesBelow(member.path) : std::vector{member};
    }
    const DagPath shape = member.path.node->IsDag() ? ShapeOf(member.path) : DagPath();
    if (!shape) throw Error("Expected a shape for the components, found " + member.path.PartialName());
    CheckComponent(*shape.node, *member.component);
    if (IsShadingGroup(set) && member.component->ApiType() != kFaces)
        throw Error("A shading group holds no components but faces");
    return {{shape, member.component}};
}

void AddResolved(Node& set, const SetMember& member) {
    const Plug whole = WholePlug(member.path);
    if (SlotIn(set, whole)) return;
    if (member.component) return AddElements(set, member.path, *member.component);
    RemoveGroups(set, member.path);
    Connect(whole, set[member.path.node->IsDag() ? "dagSetMembers" : "dnSetMembers"].NextElement());
}

void RemoveResolved(Node& set, const SetMember& member) {
    if (member.component) return RemoveElements(set, member.path, *member.component);
    if (const Plug slot = SlotIn(set, WholePlug(member.path))) RemoveElement(slot);
    RemoveGroups(set, member.path);
}

std::vector<SetMember> ResolveNewMember(const Node& set, const SetMember& member) {
    std::vector<SetMember> members = ResolveMember(set, member);
    if (members.empty()) throw Error(member.path.PartialName() + " cannot be shaded");
    return members;
}

SetMember MemberFeeding(const Plug& source) {
    if (source.attribute->Root().Name() != "instObjGroups") return {{source.node}};
    const DagPath path{source.node, static_cast<unsigned>(std::max(source.indices[0], 0))};
    if (source.attribute->Name() != "objectGroups") return {path};
    const auto& groups = GroupsOf(path).groups;
    const auto found = groups.find(source.Index());
    if (found == groups.end()) return {path, std::make_shared<Component>(kFaces)};
    const auto& [kind, elements] = found->second;
    return {path, std::make_shared<Component>(kind, std::vector(elements.begin(), elements.end()))};
}

}  // namespace

Node& CreateSet(std::string_view type, std::string_view name, const std::vector<SetMember>& members) {
    Node& set = CreateNode(type, name);
    try {
        for (const SetMember& member : members) AddToSet(set, member);
    } catch (const Error&) {
        DeleteNode(set);
        throw;
    }
    return set;
}

void AddToSet(Node& set, const SetMember& member) {
    const std::vector<SetMember> members = ResolveNewMember(set, member);
    for (const SetMember& each : members) {
        for (const Node* rival : RivalsOf(set, each)) {
            throw Error(each.path.PartialName() + " is already in the shading group " + rival->Name(),
                        MStatus::kFailure);
        }
    }
    for (const SetMember& each : members) AddResolved(set, each);
}

void ForceIntoSet(Node& set, const SetMember& member) {
    for (const SetMember& each : ResolveNewMember(set, member)) {
        for (Node* rival : RivalsOf(set, each)) RemoveResolved(*rival, each);
        AddResolved(set, each);
    }
}

void RemoveFromSet(Node& set, const SetMember& member) {
    for (const SetMember& each : ResolveMember(set, member)) RemoveResolved(set, each);
}

bool IsInSet(Node& set, const SetMember& member) {
    const auto holds = [&](const SetMember& each) {
        if (SlotIn(set, WholePlug(each.path))) return true;
        const int group = each.component ? FindGroup(set, each.path, each.component->ApiType()) : kNoGroup;
        if (group == kNoGroup) return false;
        const std::set<int>& held = GroupsOf(each.path).groups.at(group).elements;
        const std::vector<int>& wanted = each.component->elements;
        return std::all_of(wanted.begin(), wanted.end(), [&](int element) { return held.contains(element); });
    };
    const std::vector<SetMember> members = ResolveMember(set, member);
    return !members.empty() && std::all_of(members.begin(), members.end(), holds);
}

void NumberGroup(Node& set, const SetMember& geometry, Node& groupId) {
    const int group = FindGroup(set, geometry.path, geometry.component->ApiType());
    if (group == kNoGroup) throw Error(set.Name() + " holds no points of " + geometry.path.PartialName());
    const Plug number = GroupPlug(geometry.path, group).Child("objectGroupId");
    if (Source(number) != groupId["groupId"]) Connect(groupId["groupId"], number);
    ShowGroup(geometry.path, group);
}

std::vector<SetMember> MembersOf(Node& set, bool flatten) {
    std::vector<SetMember> members;
    std::vector<Node*> sets{&set};
    std::unordered_set<Node*> seen{&set};
    for (size_t i = 0; i < sets.size(); ++i) {
        for (const Plug& slots : {(*sets[i])["dagSetMembers"], (*sets[i])["dnSetMembers"]}) {
            for (const int index : slots.Elements()) {
                const Plug source = Source(slots.Element(index));
                if (!source) continue;
                if (!flatten || !source.node->HasFn(MFn::kSet)) {
                    members.push_back(MemberFeeding(source));
                } else if (seen.insert(source.node).second) {
                    sets.push_back(source.node);
                }
            }
        }
    }
    return members;
}

std::vector<Node*> ShadingGroupsOf(const DagPath& shape) {
    if (Node* whole = ShadingGroupFedBy(WholePlug(shape))) return {whole};
    std::vector<Node*> sets;
    for (const auto& [index, group] : GroupsOf(shape).groups) {
        if (Node* set = ShadingGroupFedBy(GroupPlug(shape, index))) sets.push_back(set);
    }
    return sets;
}

std::vector<int> FaceShadingOf(const DagPath& mesh) {
    const bool whole = ShadingGroupFedBy(WholePlug(mesh));
    std::vector<int> positions(ComponentCount(*mesh.node, kFaces), whole ? 0 : kNoGroup);
    if (whole) return positions;
    int position = 0;
    for (const auto& [index, group] : GroupsOf(mesh).groups) {
        if (!ShadingGroupFedBy(GroupPlug(mesh, index))) continue;
        for (const size_t face : group.elements) {
            if (face < positions.size()) positions[face] = position;
        }
        ++position;
    }
    return positions;
}

}  // namespace host
