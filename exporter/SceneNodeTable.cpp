#include "exporter/SceneNodeTable.h"

#include <maya/MFnIkJoint.h>
#include <maya/MSelectionList.h>

#include <algorithm>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

SceneNodeTable* gSceneNodeTable = nullptr;

}  // namespace

NodeSequence gAnimCurveNodes;

SceneNodeTable* GetSceneNodeTable() { return gSceneNodeTable; }

SceneNodeTable::SceneNodeTable() : animCurveNodes_(gAnimCurveNodes, {}), current_(gSceneNodeTable, this) {}

void SceneNodeTable::Reset() {
    usedNewNodeTypes.clear();
    families_.fill({});
    keys_.clear();
    names_.ForgetIds();
    idCounter_ = 0;
    madeUpIdentities_.clear();
    keptMadeUpNames_.clear();
    instanceIds_.clear();
    file_ = {};
    ClearAnimCurveNodes();
}

bool SceneNodeTable::Insert(NodeFamily family, const MObject& node) {
    if (Contains(family, node)) return false;
    Family& nodes = families_[static_cast<std::size_t>(family)];
    // Between two commands a node may be deleted, and another made under its name.
    MObjectHandle& holder = nodes.byKey[HoldKeyOf(node).first];
    if (holder.isValid()) return false;
    holder = node;
    return nodes.asRegistered.Add(node);
}

void SceneNodeTable::RecordPose(const MObject& transform) {
    const auto [entry, isNew] = jointRecords_.try_emplace(transform);
    if (!isNew) return;
    JointOrientRecord& record = entry->second;
    record.recordedNode = transform;
    const MFnTransform fn(transform);
    record.recordedRotateOrientation = fn.rotateOrientation(MSpace::kTransform);
    fn.getRotation(record.recordedRotation, MSpace::kTransform);
    if (transform.hasFn(MFn::kJoint)) MFnIkJoint(transform).getOrientation(record.recordedJointOrient);
}

void SceneNodeTable::BeginFile() {
    file_ = {};
    const auto isLocked = [](const MPlug& plug) {
        const std::vector<MPlug> axes = Children(plug);
        return plug.isLocked() ||
               std::any_of(axes.begin(), axes.end(), [](const MPlug& axis) { return axis.isLocked(); });
    };
    for (const auto& [handle, record] : jointRecords_) {
        const MObject& joint = record.recordedNode;
        if (!handle.isValid() || !joint.hasFn(MFn::kJoint)) continue;
        for (const char* attribute : {"jointOrient", "rotateAxis", "rotate"}) {
            if (isLocked(FindPlug(joint, attribute))) file_.lockedJoints.insert(joint);
        }
    }
}

const JointOrientRecord* SceneNodeTable::FindJointOrient(const MObject& transform) const {
    const auto found = jointRecords_.find(transform);
    return found == jointRecords_.end() ? nullptr : &found->second;
}

void SceneNodeTable::CheckCustomAnimation(const MObject& node) {
    const DeclaredType* type = FindInheritedNodeInfo(node);
    if (!type) type = FindExtendedNodeInfo(node);
    if (type && type->IsAnimated()) AddAnimCurveNode(node);
}

// A held name has one address, so a pair of addresses stands for a pair of paths.
int SceneNodeTable::AddInstance(std::string_view parentPath, std::string_view shapePath) {
    const int nextId = static_cast<int>(instanceIds_.size()) + 1;
    const std::pair key{names_.Hold(parentPath).first.data(), names_.Hold(shapePath).first.data()};
    return instanceIds_.try_emplace(key, nextId).first->second;
}

int SceneNodeTable::FindInstanceId(std::string_view parentPath, std::string_view shapePath) const {
    const HeldNames::Entry* parent = names_.Find(parentPath);
    const HeldNames::Entry* shape = names_.Find(shapePath);
    if (!parent || !shape) return 0;
    const auto found = instanceIds_.find({parent->first.data(), shape->first.data()});
    return found == instanceIds_.end() ? 0 : found->second;
}

std::string SceneNodeTable::KeyOf(const MObject& node) const {
    if (const auto known = keys_.find(node); known != keys_.end()) return known->second->first;
    return node.hasFn(MFn::kTransform) ? FullPath(node) : PartialPath(node);
}

HeldNames::Entry& SceneNodeTable::HoldKeyOf(const MObject& node) {
    auto known = keys_.find(node);
    if (known == keys_.end()) known = keys_.emplace(node, &names_.Hold(KeyOf(node))).first;
    return *known->second;
}

int SceneNodeTable::GetId(const MObject& node) const {
    if (node.isNull()) return 0;
    if (const auto known = keys_.find(node); known != keys_.end()) return known->second->second;
    const int id = GetIdByName(KeyOf(node));
    return id == 0 && node.hasFn(MFn::kDagNode) ? GetIdByName(NodeName(node)) : id;
}

int SceneNodeTable::GetOrAssignId(const MObject& node) { return AssignId(HoldKeyOf(node)); }

int SceneNodeTable::GetIdByName(std::string_view name) const {
    const HeldNames::Entry* entry = names_.Find(name);
    return entry ? entry->second : 0;
}

int SceneNodeTable::GetOrAssignId(std::string_view name) { return AssignId(names_.Hold(name)); }

void SceneNodeTable::RemoveName(std::string_view name) {
    if (HeldNames::Entry* entry = names_.Find(name)) entry->second = 0;
}

int SceneNodeTable::AssignId(HeldNames::Entry& name) {
    if (name.second == 0) {
        name.second = ++idCounter_;
        melIds_.Add(name.first, name.second);
    }
    return name.second;
}

// The scene is asked, because a node of that name may be collected later.
bool SceneNodeTable::IsNameTaken(const std::string& name) const {
    return keptMadeUpNames_.contains(name) || file_.madeUpNames.contains(name) ||
           MSelectionList().add(name.c_str());
}

ChunkIdentity SceneNodeTable::MakeUpIdentity(const std::string& name) {
    std::string unique = name;
    while (IsNameTaken(unique)) unique = name + std::to_string(++file_.lastSuffixes[name]);
    file_.madeUpNames.insert(unique);
    return {unique, GetOrAssignId(unique)};
}

const ChunkIdentity& SceneNodeTable::GetOrMakeUpIdentity(const std::string& name) {
    ChunkIdentity& identity = madeUpIdentities_[name];
    if (identity.id == 0) {
        identity = MakeUpIdentity(name);
        keptMadeUpNames_.insert(identity.name);
    }
    return identity;
}

std::vector<MObject> SceneNodeTable::GetNodes(NodeFamily family) const {
    std::vector<MObject> nodes;
    nodes.reserve(Of(family).byKey.size());
    for (const auto& [key, node] : Of(family).byKey) {
        if (node.isValid()) nodes.push_back(node.object());
    }
    return nodes;
}

std::size_t SceneNodeTable::CountChunks(const std::set<std::string_view>& chunkNames) const {
    return static_cast<std::size_t>(
        std::count_if(file_.chunkNames.begin(), file_.chunkNames.end(),
                      [&](const auto& chunk) { return chunkNames.contains(chunk.second); }));
}

}  // namespace YRTExport
