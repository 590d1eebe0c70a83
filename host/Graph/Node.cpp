#include "host/Graph/Node.h"

#include "host/Graph/Error.h"
#include "host/Graph/SceneState.h"

namespace host {

Node::Node(const NodeType& type, size_t serial)
    : type_(&type), serial_(serial), isDag_(type.HasFn(MFn::kDagNode)) {}

Plug Node::operator[](std::string_view path) {
    const Plug plug = FindPlug(*this, path);
    if (!plug) throw Error("No object matches name: " + name_ + "." + std::string(path));
    return plug;
}

const Attribute* Node::FindAttribute(std::string_view name) const {
    const Attribute* attribute = type_->Attributes().Find(name);
    return attribute || !dynamic_ ? attribute : dynamic_->Find(name);
}

void Node::AddAttribute(const std::shared_ptr<Attribute>& attribute) {
    if (locked) throw Error("Cannot add an attribute to the locked node " + name_, MStatus::kFailure);
    if (!dynamic_) dynamic_ = std::make_unique<AttributeTable>();
    dynamic_->Add(attribute, &type_->Attributes());
}

const AttributeTable& Node::DynamicAttributes() const {
    static const AttributeTable kNone;
    return dynamic_ ? *dynamic_ : kNone;
}

void Node::CopyContents(const Node& other) {
    if (type_ != other.type_) throw Error("Expected a " + type_->Name() + ", found " + other.name_);
    plugs.values = other.plugs.values;
    plugs.elements = other.plugs.elements;
    plugs.locked = other.plugs.locked;
    bulk_ = other.bulk_;
    Touch();
}

void Node::Touch() {
    SceneState& scene = State();
    ++plugs.revision;
    ++scene.changes;
    dag.world.reset();
    if (plugs.outgoing != 0 || !dag.children.empty()) ++scene.edits;
}

void Node::Retire() {
    alive_ = false;
    plugs = {};
    dag = {};
    bulk_.clear();
}

}  // namespace host
