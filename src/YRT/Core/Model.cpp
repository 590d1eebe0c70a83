#include <YRT/Core/Model.h>

#include <YRT/Animation/AnimCycle.h>
#include <YRT/Core/ImageData.h>
#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Instance.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/NewNode.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/Geometry/Shape.h>
#include <YRT/Rigging/Bone.h>

#include <algorithm>
#include <limits>

namespace YRT {

const char* DescribeResult(int result) {
    switch (result) {
        case kSuccess: return "done";
        case kVersionTooNew: return "the file's version is newer than this library reads";
        case kCannotOpen: return "could not open the file, or it ends in its header";
        case kReadWriteError: return "the file is damaged or cut short, or could not be read or written";
        case kNotThisFormat: return "not a YRT file";
        default: return "unknown result";
    }
}

XModel::XModel() = default;

XModel::~XModel() { XModel::Clear(); }

void XModel::Clear() {
    LinksChanged();
    instances_.clear();
    names_ = {};
    ids_.clear();
    childIds_.clear();
    nodes_.clear();
    images_.clear();
    animCycles_.clear();
    inheritedByHeader_.clear();
    inherited_.clear();
    newNodeTypes_.clear();
    info_.reset();
    lastNodeId_ = 0;
}

XBase* XModel::CreateNode(XFn::Type type) {
    std::unique_ptr<XBase> node = CreateNodeByType(type, this);
    if (!node) {
        LogError("Could not create type %s. This is either because the type is abstract, or invalid...",
                 GetTypeName(type));
        return nullptr;
    }
    if (lastNodeId_ == std::numeric_limits<XNodeId>::max()) {
        LogError("Could not create type %s: the model holds the highest id", GetTypeName(type));
        return nullptr;
    }
    node->id_ = ++lastNodeId_;
    if (!node->HasFn(XFn::kAnimCycle)) node->name_ = names_.FreeNumberedName("node");
    return Adopt(std::move(node));
}

// A node whose name is held gets another; of two nodes with one id, the first is the one found.
XBase* XModel::Adopt(std::unique_ptr<XBase> owned) {
    LinksChanged();
    XBase* const node = owned.get();
    node->inModel_ = true;
    if (node->HasFn(XFn::kAnimCycle)) return animCycles_.emplace_back(std::move(owned)).get();

    nodes_.push_back(std::move(owned));
    if (!names_.Insert(node->name_, node)) {
        std::replace(node->name_.begin(), node->name_.end(), '\t', '_');
        if (names_.Find(node->name_)) node->name_ = names_.FreeNumberedName(node->name_);
        names_.Insert(node->name_, node);
    }
    if (node->id_ != 0) {
        if (const auto [held, added] = ids_.try_emplace(node->id_, node); !added) {
            LogWarning("Two nodes have the id %s: it finds \"%s\", never \"%s\"",
                       std::to_string(node->id_).c_str(), held->second->name_.c_str(), node->name_.c_str());
        }
    }
    lastNodeId_ = std::max(lastNodeId_, node->id_);
    return node;
}

std::string XModel::SetNodeName(XBase* node, std::string name) {
    if (!IsValidNode(node)) return {};
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; }, '_');
    if (names_.Find(name)) name = names_.FreeNumberedName(name);

    const bool listed = !node->HasFn(XFn::kAnimCycle);
    if (listed) names_.Erase(node->name_);
    node->name_ = name;
    if (listed) names_.Insert(node->name_, node);
    LinksChanged();
    return name;
}

XBase* XModel::FindNode(XNodeId id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? nullptr : found->second;
}

bool XModel::List(XNodeList& nodes, XFn::Type type, bool exact) const {
    nodes = {};
    for (XBase* node : GetNodes()) {
        if (exact ? node->GetApiType() == type : node->HasFn(type) != nullptr) Append(nodes, node);
    }
    return !nodes.empty();
}

bool XModel::GetRootBones(XNodeList& bones) const {
    for (XBase* node : GetNodes()) {
        if (XBone* bone = NodeCast<XBone>(node); bone && !bone->GetParent()) Append(bones, bone);
    }
    return !bones.empty();
}

XAnimCycle* XModel::GetAnimCycle(std::size_t index) const {
    return index < animCycles_.size() ? NodeCast<XAnimCycle>(animCycles_[index].get()) : nullptr;
}

void XModel::UpdateBoneMatrices() {
    WarnOfMissingLinks();
    XNodeList roots;
    GetRootBones(roots);
    XBone::UpdateHierarchies(roots, {});
    for (XBase* node : GetNodes()) node->PostLoad();
    UpdateBindPose();
}

void XModel::WarnOfMissingLinks() const {
    for (const XBase* node : GetNodes()) node->WarnOfMissingLinks();
    for (const auto& cycle : animCycles_) cycle->WarnOfMissingLinks();
    for (const auto& instance : instances_) {
        if (instance && instance->GetShapeId() != 0 && !IsValidNodeId(instance->GetShapeId()))
            LogWarning("Instance %s refers to shape %u, which the file does not hold", instance->GetName(),
                       instance->GetShapeId());
        // The text reader has dropped such links already, with a warning of its own; a binary record keeps
        // them.
        for (std::size_t i = 0; instance && i < std::max<std::size_t>(instance->GetNumMaterialGroups(), 1);
             ++i) {
            const XNodeId material = instance->GetMaterialId(i);
            if (material != 0 && material != kNoNodeLink && !instance->GetMaterial(i))
                LogWarning("Instance %s refers to material %u, which is no material of the file",
                           instance->GetName(), material);
        }
    }
}

void XModel::UpdateBindPose() {
    for (const auto& node : nodes_) {
        if (XBone* bone = NodeCast<XBone>(node.get())) bone->ResetToBindPose();
    }
    XNodeList roots;
    GetRootBones(roots);
    XBone::UpdateHierarchies(roots, {});
    for (const auto& node : nodes_) {
        if (XBone* bone = NodeCast<XBone>(node.get())) bone->StoreBindPoseMatrices();
    }
}

XInstance* XModel::CreateInstance(XBone* bone, XShape* shape) {
    if (!IsValidNode(shape) || !bone || bone->GetModel() != this) return nullptr;
    if (XInstance* existing = bone->FindInstance(*shape)) return existing;

    XInstance& instance = AddInstance(shape, bone);
    instance.SetName(shape->name_);
    bone->AddInstance(instance);
    shape->instances_.push_back(instance.GetID());
    return &instance;
}

XInstance& XModel::AddInstance(const XShape* shape, const XBone* bone) {
    LinksChanged();
    const auto id = static_cast<std::uint32_t>(instances_.size() + 1);
    return *instances_.emplace_back(std::make_unique<XInstance>(this, id, shape, bone));
}

XInstance* XModel::FindInstance(std::uint32_t id) const {
    return id != 0 && id <= instances_.size() ? instances_[id - 1].get() : nullptr;
}

bool XModel::DeleteInstance(std::uint32_t id) {
    const XInstance* const instance = FindInstance(id);
    if (!instance) return false;
    if (XBone* bone = instance->GetParent()) bone->RemoveInstance(id);
    instances_[id - 1].reset();
    LinksChanged();
    return true;
}

// The instances of a bone that failed to read are the last of the model, and of their shapes.
void XModel::DiscardInstancesFrom(std::size_t count) {
    for (; instances_.size() > count; instances_.pop_back()) {
        XShape* const shape = instances_.back()->GetShape();
        if (shape && !shape->instances_.empty() && shape->instances_.back() == instances_.size())
            shape->instances_.pop_back();
    }
    LinksChanged();
}

bool XModel::GetInstances(XInstanceList& instances) const {
    instances = {};
    instances.reserve(instances_.size());
    for (const auto& instance : instances_) {
        if (instance) instances.push_back(instance.get());
    }
    return true;
}

void XModel::SetInfo(std::unique_ptr<XInfo> info) { info_ = std::move(info); }

XImageData& XModel::AddImage(XImageData image) {
    return *images_.emplace_back(std::make_unique<XImageData>(std::move(image)));
}

const XNewNodeType& XModel::AddNewNodeType(XNewNodeType definition) {
    std::unique_ptr<XNewNodeType>& held = newNodeTypes_[definition.GetHeader()];
    if (!held) held = std::make_unique<XNewNodeType>(std::move(definition));
    return *held;
}

const XNewNodeType* XModel::FindNewNodeType(std::string_view header) const {
    const auto found = newNodeTypes_.find(header);
    return found == newNodeTypes_.end() ? nullptr : found->second.get();
}

const XInheritedNode& XModel::AddInheritedNode(XInheritedNode definition) {
    definition.index_ = GetNumInheritedNodes();
    XInheritedNode& added = *inherited_.emplace_back(std::make_unique<XInheritedNode>(std::move(definition)));
    const XInheritedNode* const first =
        inheritedByHeader_.try_emplace(added.GetHeader(), &added).first->second;
    added.readBackAs_ = added.CanBeWrittenAsText() ? first : nullptr;
    return added;
}

const XInheritedNode* XModel::GetInheritedNode(std::size_t index) const {
    return index < inherited_.size() ? inherited_[index].get() : nullptr;
}

const XInheritedNode* XModel::FindInheritedNode(std::string_view header) const {
    const auto found = inheritedByHeader_.find(header);
    return found == inheritedByHeader_.end() ? nullptr : found->second;
}

}  // namespace YRT
