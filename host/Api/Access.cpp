#include "host/Api/Access.h"

#include "host/Graph/Scene.h"

namespace host {

MObject Access::Wrap(std::shared_ptr<Object> object) {
    MObject handle;
    handle.object_ = std::move(object);
    return handle;
}

MPlug Access::Wrap(const Plug& plug) {
    MPlug handle;
    if (!plug) return handle;
    handle.node_ = ToObject(*plug.node);
    handle.attribute_ = ToObject(*plug.attribute);
    handle.indices_ = plug.indices;
    return handle;
}

MDagPath Access::Wrap(const DagPath& path) {
    MDagPath handle;
    if (!path) return handle;
    handle.node_ = ToObject(*path.node);
    handle.instance_ = path.instance;
    return handle;
}

Plug Access::Unwrap(const MPlug& plug) {
    if (plug.node_.isNull()) return {};
    return {static_cast<Node*>(Pointer(plug.node_).get()),
            static_cast<const Attribute*>(Pointer(plug.attribute_).get()), plug.indices_};
}

DagPath Access::Unwrap(const MDagPath& path) {
    if (path.node_.isNull()) return {};
    auto* node = static_cast<Node*>(Pointer(path.node_).get());
    return path.instance_ < node->InstanceCount() ? DagPath{node, path.instance_} : DagPath{};
}

MObject ToObject(const Object& object) {
    return ToObject(std::const_pointer_cast<Object>(object.shared_from_this()));
}

Node& NodeOf(const MObject& object, MFn::Type type) {
    Node& node = ObjectOf<Node>(object);
    if (!node.HasFn(type))
        throw Error("This call cannot work on " + node.Name() + ", of type " + node.Type().Name());
    return node;
}

Node* ParentOf(const MObject& object) {
    return object == MObject() ? nullptr : &NodeOf(object, MFn::kDagNode);
}

Plug PlugOf(const MPlug& plug) {
    const Plug inner = Access::Unwrap(plug);
    if (!inner) throw Error("The plug is null", MStatus::kFailure);
    return inner;
}

DagPath PathOf(const MDagPath& path) {
    const DagPath inner = Access::Unwrap(path);
    if (!inner) throw Error("The path is not valid", MStatus::kFailure);
    return inner;
}

DagPath PathOf(const MFnBase& functionSet) {
    const DagPath path{&NodeOf(functionSet), Access::Instance(functionSet)};
    CheckIndex(path.instance, path.node->InstanceCount());
    return path;
}

DagPath AttachedPathOf(const MFnBase& functionSet) {
    if (!Access::HasPath(functionSet)) throw Error("The function set needs a DAG path for this");
    return PathOf(functionSet);
}

double TimeOf(const MDGContext& context) {
    MTime time;
    return context.getTime(time) ? time.as(MTime::kSeconds) : CurrentTime();
}

MObject AttachNew(MFnBase& functionSet, std::shared_ptr<Object> object) {
    MObject handle = ToObject(std::move(object));
    if (!functionSet.setObject(handle)) throw Error(std::string("Cannot attach ") + functionSet.className());
    return handle;
}

MObject CreateAndAttach(MFnBase& functionSet, std::string_view type, const MObject& parent,
                        std::string_view name) {
    const NodeType* known = FindNodeType(type);
    if (known && !known->HasFn(functionSet.type())) {
        throw Error(std::string(functionSet.className()) + " cannot make a node of type " + known->Name());
    }
    Node* given = ParentOf(parent);
    Node& node = CreateNode(type, name, given);
    AttachNew(functionSet, node.shared_from_this());
    return ToObject(!given && node.HasFn(MFn::kShape) ? *node.Parents()[0] : node);
}

}  // namespace host
