#include <maya/MFnSet.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Nodes/Deformers/Membership.h"

using namespace host;

MStatus MFnSet::addMember(const MDagPath& path, const MObject& component) {
    return Attempt(HOST_CALL, [&] { AddToMembers(NodeOf(*this), MemberOf(path, component)); });
}

MStatus MFnSet::getMembers(MSelectionList& members, bool flatten) const {
    return Attempt(HOST_CALL, [&] {
        const std::vector<SetMember> found = MembersOf(NodeOf(*this), flatten);
        members.clear();
        for (const auto& [path, component] : found) {
            if (path.node->IsDag()) {
                members.add(ToPath(path), component ? ToObject(*component) : MObject());
            } else {
                members.add(ToObject(*path.node));
            }
        }
    });
}
