#include "host/Api/Shapes.h"

namespace host {
namespace {

bool IsWorldSpace(MSpace::Space space) {
    if (space <= MSpace::kInvalid || space >= MSpace::kLast) throw Error("Expected a valid space");
    return space == MSpace::kWorld;
}

}  // namespace

std::optional<MMatrix> MatrixToSpace(MSpace::Space space, const MDagPath& path) {
    if (!IsWorldSpace(space)) return std::nullopt;
    return WorldMatrix(PathOf(path));
}

std::optional<MMatrix> MatrixToSpace(MSpace::Space space, const MFnBase& functionSet) {
    if (!IsWorldSpace(space)) return std::nullopt;
    return WorldMatrix(AttachedPathOf(functionSet));
}

MObject CheckedComponent(Node& shape, const MObject& component, MFn::Type kind) {
    if (component.isNull()) return {};
    const Component& given = ObjectOf<Component>(component);
    if (given.ApiType() != kind)
        throw Error(std::string("This call cannot work on a ") + component.apiTypeStr());
    CheckComponent(shape, given);
    return ToObject(std::make_shared<Component>(given));
}

SetMember MemberOf(const MDagPath& path, const MObject& component) {
    if (component.isNull()) return {PathOf(path)};
    const Component& given = ObjectOf<Component>(component);
    return {PathOf(path), {given.shared_from_this(), &given}};
}

std::vector<SetMember> MembersOf(const MSelectionList& list) {
    std::vector<SetMember> members;
    for (unsigned i = 0; i < list.length(); ++i) {
        MObject node, component;
        MDagPath path;
        list.getDependNode(i, node);
        const bool hasPath = NodeOf(node).IsDag() && list.getDagPath(i, path, component);
        members.push_back(hasPath ? MemberOf(path, component) : SetMember{{&NodeOf(node)}});
    }
    return members;
}

}  // namespace host
