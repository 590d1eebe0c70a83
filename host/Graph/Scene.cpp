#include "host/Graph/Scene.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

constexpr double kFirstFrame = 1.0 / 24;

void Initialize(Node& node, const NodeType& type) {
    if (type.Base()) Initialize(node, *type.Base());
    if (type.Row().onCreate) type.Row().onCreate(node);
}

Node& CreateTransformFor(const NodeType& shapeType) {
    constexpr std::string_view kShape = "Shape";
    std::string_view stem = shapeType.Row().stem;
    if (stem.ends_with(kShape)) stem.remove_suffix(kShape.size());
    return CreateNode("transform", std::string(stem) + "#");
}

void CheckChangeable(const Node& node, const std::string& verb) {
    if (node.locked || node.isDefault) {
        throw Error(
            "Cannot " + verb + " the " + (node.locked ? "locked" : "default") + " node " + node.Name(),
            MStatus::kFailure);
    }
}

void Populate(SceneState& scene) {
    scene.time = kFirstFrame;
    scene.Add(*FindNodeType("world")).isDefault = true;
    const std::vector<const NodeType*> types = AllNodeTypes();
    for (const NodeType* type : types) {
        for (const std::string& name : type->Row().defaultNodes)
            CreateNode(type->Name(), name).isDefault = true;
    }
    for (const NodeType* type : types) {
        if (type->Row().onNewScene) type->Row().onNewScene();
    }
}

}  // namespace

Node& SceneState::Add(const NodeType& type) {
    Node& node = *nodes.emplace_back(std::make_shared<Node>(type, nodes.size()));
    if (node.Serial() == 0) node.name_ = type.Name();  // The world cannot be found by its name.
    return node;
}

void SceneState::Remove(Node& node) {
    node.Retire();
    nodes[node.Serial()].reset();
}

void SceneState::Clear() {
    names = {};
    for (const auto& node : nodes) {
        if (node) node->Retire();
    }
    nodes.clear();
}

SceneState& State() {
    static SceneState scene;
    if (scene.nodes.empty()) Populate(scene);
    return scene;
}

void NewScene() {
    SceneState& scene = State();
    scene.Clear();
    Populate(scene);
}

uint64_t SceneChanges() { return State().changes; }

Node& World() { return *State().nodes.front(); }

Node& CreateNode(std::string_view typeName, std::string_view name, Node* parent) {
    const NodeType* type = FindNodeType(typeName);
    if (!type || type->Row().abstract) throw Error("Unknown object type: " + std::string(typeName));
    if (parent) {
        CheckParent(*parent, *type);
    } else if (type->HasFn(MFn::kDagNode)) {
        parent = type->HasFn(MFn::kShape) ? &CreateTransformFor(*type) : &World();
    }

    Node& node = State().Add(*type);
    if (parent) LinkChild(*parent, node, kLastChild);
    State().names.Assign(node, name);
    Initialize(node, *type);
    return node;
}

void DeleteNode(Node& node) {
    CheckChangeable(node, "delete");
    SceneState& scene = State();
    // Children before their parent, so that what remains is always a whole DAG.
    for (std::vector<Node*> doomed{&node}; !doomed.empty();) {
        Node& last = *doomed.back();
        if (!last.Children().empty()) {
            Node& child = *last.Children().back();
            child.Parents().size() == 1 ? doomed.push_back(&child) : UnlinkChild(last, child);
            continue;
        }
        DisconnectAll(last);
        scene.names.Release(last);
        while (!last.Parents().empty()) UnlinkChild(*last.Parents().back(), last);
        scene.Remove(last);
        doomed.pop_back();
    }
}

void Rename(Node& node, std::string_view name) {
    CheckChangeable(node, "rename");
    if (name.empty()) throw Error("Cannot rename " + node.Name() + " to an empty name");
    State().names.Assign(node, name);
}

std::vector<Node*> AllNodes(MFn::Type filter) {
    std::vector<Node*> nodes;
    for (const auto& node : State().nodes) {
        const bool listed = node && node->Serial() != 0;
        if (listed && (filter == MFn::kInvalid || node->HasFn(filter))) nodes.push_back(node.get());
    }
    return nodes;
}

double CurrentTime() { return State().time; }

void SetCurrentTime(double seconds) {
    SceneState& scene = State();
    scene.time = seconds;
    ++scene.timeChanges;
    ++scene.changes;
    ++scene.edits;
}

}  // namespace host
