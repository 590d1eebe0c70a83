#include <maya/MFnSet.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"

using namespace host;

MObject MFnSet::create(const MSelectionList& members, Restriction restriction, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        MObject set = ToObject(CreateSet(restriction == kRenderableOnly ? "shadingEngine" : "objectSet",
                                               "", MembersOf(members)));
        setObject(set);
        return set;
    });
}

MStatus MFnSet::addMember(const MObject& node) {
    return Attempt(HOST_CALL, [&] { AddToSet(NodeOf(*this), {{&NodeOf(node)}}); });
}

MStatus MFnSet::addMember(const MDagPath& path, const MObject& component) {
    return Attempt(HOST_CALL, [&] { AddToSet(NodeOf(*this), MemberOf(path, component)); });
}

MStatus MFnSet::addMembers(const MSelectionList& members) {
    return Attempt(HOST_CALL, [&] {
        Node& set = NodeOf(*this);
        for (const SetMember& member : MembersOf(members)) AddToSet(set, member);
    });
}

MStatus MFnSet::removeMember(const MDagPath& path, const MObject& component) {
    return Attempt(HOST_CALL, [&] { RemoveFromSet(NodeOf(*this), MemberOf(path, component)); });
}

bool MFnSet::isMember(const MObject& node, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return IsInSet(NodeOf(*this), {{&NodeOf(node)}}); });
}

bool MFnSet::isMember(const MDagPath& path, const MObject& component, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return IsInSet(NodeOf(*this), MemberOf(path, component)); });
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

MString MFnSet::annotation(MStatus* status) const {
    return Get<MString>(HOST_CALL, *this, "annotation", status);
}
MStatus MFnSet::setAnnotation(const MString& annotation) {
    return Set(HOST_CALL, *this, "annotation", annotation);
}
