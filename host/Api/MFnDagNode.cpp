#include <maya/MDagPathArray.h>
#include <maya/MFnDagNode.h>

#include "host/Api/Call.h"

using namespace host;

MStatus MFnDagNode::AttachPath(const MDagPath& path, MFn::Type kind, const char* name) {
    DagPath end = Access::Unwrap(path);
    if (end && !end.node->HasFn(kind)) end = ShapeOf(end);
    return Attach(end ? ToObject(*end.node) : MObject(), kind, name, end.instance);
}

MObject MFnDagNode::create(const MString& type, const MObject& parent, MStatus* status) {
    return create(type, MString(), parent, status);
}

MObject MFnDagNode::create(const MString& type, const MString& name, const MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return CreateAndAttach(*this, View(type), parent, View(name)); });
}

unsigned int MFnDagNode::parentCount(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<unsigned>(NodeOf(*this).Parents().size()); });
}

MObject MFnDagNode::parent(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ObjectAt(NodeOf(*this).Parents(), index); });
}

unsigned int MFnDagNode::childCount(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<unsigned>(NodeOf(*this).Children().size()); });
}

MObject MFnDagNode::child(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ObjectAt(NodeOf(*this).Children(), index); });
}

MStatus MFnDagNode::addChild(MObject& child, unsigned int index, bool keepExistingParents) {
    return Attempt(HOST_CALL, [&] {
        AddChild(NodeOf(*this), NodeOf(child), keepExistingParents, index == kNextPos ? kLastChild : index);
    });
}

MStatus MFnDagNode::getPath(MDagPath& path) const {
    return Attempt(HOST_CALL, [&] { path = ToPath(PathOf(*this)); });
}

MString MFnDagNode::fullPathName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PathOf(*this).FullName()); });
}

MString MFnDagNode::partialPathName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PathOf(*this).PartialName()); });
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const {
    return Get<bool>(HOST_CALL, *this, "intermediateObject", status);
}

MStatus MFnDagNode::setIntermediateObject(bool intermediate) {
    return Set(HOST_CALL, *this, "intermediateObject", intermediate);
}

MBoundingBox MFnDagNode::boundingBox(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return Bounds(NodeOf(*this)); });
}
