#pragma once

#include "host/Graph/Dag.h"
#include "host/Nodes/Component.h"

// Membership is connections: "message" into "dnSetMembers" for a node outside the DAG, an element of
// "instObjGroups" into "dagSetMembers" for a whole instance, and one of that element's "objectGroups" for
// its components. That element's "objectGrpCompList" lists them; a deformer's set holds points only, through
// elements that a groupId numbers.
namespace host {

struct SetMember {
    DagPath path;
    std::shared_ptr<const Component> component;  ///< Null for the whole.
};

/// Leaves no set behind when it throws.
Node& CreateSet(std::string_view type, std::string_view name, const std::vector<SetMember>& members);

/// Adding a member twice is harmless. A shading group takes the shapes below a transform, and throws for
/// anything but shapes and faces, and for what another shading group holds.
void AddToSet(Node& set, const SetMember& member);
/// As `AddToSet`, but first takes the member out of other shading groups.
void ForceIntoSet(Node& set, const SetMember& member);
void RemoveFromSet(Node& set, const SetMember& member);
bool IsInSet(Node& set, const SetMember& member);
/// Numbers the object group through which the set holds these points with the groupId's "groupId", so that
/// the groupParts nodes of that groupId follow the set's members. Throws when the set holds none of them.
void NumberGroup(Node& set, const SetMember& geometry, Node& groupId);
/// DAG members first, each kind in the order of joining. Flattening puts its members in place of a set.
std::vector<SetMember> MembersOf(Node& set, bool flatten = false);

/// The shading groups that hold an instance of a shape, or some of its faces.
std::vector<Node*> ShadingGroupsOf(const DagPath& shape);
/// For each face of a mesh, the position of its group in `ShadingGroupsOf`, or -1.
std::vector<int> FaceShadingOf(const DagPath& mesh);

}  // namespace host
