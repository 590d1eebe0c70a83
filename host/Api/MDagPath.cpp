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

bool MDagPath::hasFn(MFn::Type type, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const DagPath path = PathOf(*this);
        if (path.node->HasFn(type)) return true;
        const DagPath shape = ShapeOf(path);
        return shape && shape.node->HasFn(type);
    });
}

MFn::Type MDagPath::apiType(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).node->ApiType(); });
}

MObject MDagPath::node(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(*PathOf(*this).node); });
}

MObject MDagPath::transform(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const DagPath path = PathOf(*this);
        return ToObject(*(path.node->HasFn(MFn::kShape) ? path.Parent() : path).node);
    });
}

unsigned int MDagPath::length(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).Length(); });
}

bool MDagPath::isInstanced(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).node->InstanceCount() > 1; });
}

unsigned int MDagPath::instanceNumber(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PathOf(*this).instance; });
}

unsigned int MDagPath::childCount(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<unsigned>(PathOf(*this).node->Children().size()); });
}

MObject MDagPath::child(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ObjectAt(PathOf(*this).node->Children(), index); });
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

MStatus MDagPath::extendToShape() {
    return Attempt(HOST_CALL, [&] {
        const DagPath shape = ShapeOf(PathOf(*this));
        if (!shape) throw Error("There is not exactly one shape below the path");
        *this = ToPath(shape);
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

MMatrix MDagPath::exclusiveMatrix(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ParentMatrix(PathOf(*this)); });
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return WorldMatrix(PathOf(*this)).inverse(); });
}

MMatrix MDagPath::exclusiveMatrixInverse(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ParentMatrix(PathOf(*this)).inverse(); });
}
