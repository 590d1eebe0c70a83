#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>

#include "host/Api/Call.h"

using namespace host;

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path) {
    return Attempt(HOST_CALL, [&] { path = ToPath({&NodeOf(node, MFn::kDagNode)}); });
}

MDagPath MDagPath::getAPathTo(const MObject& node, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return ToPath({&NodeOf(node, MFn::kDagNode)}); });
}

MStatus MDagPath::getAllPathsTo(const MObject& node, MDagPathArray& paths) {
    return Attempt(HOST_CALL, [&] {
        Node& end = NodeOf(node, MFn::kDagNode);
        paths.clear();
        for (unsigned i = 0; i < end.InstanceCount(); ++i) paths.append(ToPath({&end, i}));
    });
}

bool MDagPath::isValid(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<bool>(Access::Unwrap(*this)); });
}

MFn::Type MDagPath::apiType(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).node->ApiType(); });
}

MObject MDagPath::node(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(*PathOf(*this).node); });
}

unsigned int MDagPath::length(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).Length(); });
}

unsigned int MDagPath::instanceNumber(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).instance; });
}

MStatus MDagPath::push(const MObject& child) {
    return Attempt(HOST_CALL, [&] { *this = ToPath(PathOf(*this).Child(NodeOf(child))); });
}

MStatus MDagPath::pop(unsigned int count) {
    return Attempt(HOST_CALL, [&] {
        DagPath path = PathOf(*this);
        for (unsigned i = 0; i < count && path; ++i) path = path.Parent();
        if (!path) throw Error("There is nothing above the world");
        *this = ToPath(path);
    });
}

MString MDagPath::fullPathName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PathOf(*this).FullName()); });
}

MString MDagPath::partialPathName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PathOf(*this).PartialName()); });
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return WorldMatrix(PathOf(*this)); });
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return WorldMatrix(PathOf(*this)).inverse(); });
}
