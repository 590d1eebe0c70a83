#include <YRT/Core/Base.h>

#include <YRT/Core/ExtraAttributes.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/ScopedValue.h>
#include <YRT/Core/UserData.h>
#include <YRT/IO/FileIO.h>

namespace YRT {

const XBaseProperties& XBase::Properties() {
    static const XBaseProperties properties;
    return properties;
}

XBase::XBase(XModel* model) : model_(model) {}

XBase::~XBase() {
    for (XUserData* data : std::vector(userData_)) data->Release();
    // A record that outlives its release must not reach back to the node.
    for (XUserData* data : userData_) data->owner_ = nullptr;
}

bool XBase::IsValidNodeId(XNodeId id) const { return model_->IsValidNodeId(id); }

bool XBase::IsValidNode(const XBase* node) const { return model_->IsValidNode(node); }

XBase* XBase::FindInModel(XNodeId id) const { return model_->FindNode(id); }

bool XBase::SetLink(XNodeId& link, const XBase* node, Type type) const {
    if (node && !(node->HasFn(type) && IsValidNode(node))) return false;
    link = IdOf(node);
    return true;
}

bool XBase::ReadsOldLayout() const { return model_->GetFileVersion() < kFileVersion; }

bool XBase::ReadsOldLayout(const XFileIO& io) const { return io.IsReading() && ReadsOldLayout(); }

bool XBase::Saves(unsigned bits) const { return model_->GetSaveFlags().IsSet(bits); }

bool XBase::GetPropertyName(int id, std::string& name) const {
    name = GetPropertyName(id);
    return !name.empty();
}

XExtraAttributes& XBase::ResetExtraAttributes() {
    extraAttributes_ = std::make_unique<XExtraAttributes>();
    return *extraAttributes_;
}

XExtraAttribute& XBase::AddExtraAttribute(std::string name, std::int32_t type) {
    if (!extraAttributes_) ResetExtraAttributes();
    return extraAttributes_->Add(std::move(name), type);
}

XExtraAttribute* XBase::GetExtraAttribute(std::string_view name) const {
    return extraAttributes_ ? extraAttributes_->Find(name) : nullptr;
}

void XBase::GetExtraAttributeNames(XNameArray& names) const {
    names.clear();
    if (extraAttributes_) extraAttributes_->GetNames(names);
}

XUserData* XBase::GetUserData(std::string_view typeName) const {
    for (XUserData* data : userData_) {
        if (data->GetTypeName() == typeName) return data;
    }
    return nullptr;
}

bool XBase::AddUserData(XUserData* data) {
    if (!data) return false;
    if (GetUserData(data->GetTypeName())) {
        LogError("User data of type %s already added to node %s", data->GetTypeName().c_str(), GetName());
        return false;
    }
    if (data->owner_) data->owner_->RemoveUserData(data);
    userData_.push_back(data);
    data->owner_ = this;
    return true;
}

bool XBase::RemoveUserData(XUserData* data) {
    if (!EraseFirst(userData_, data)) return false;
    data->owner_ = nullptr;
    return true;
}

XBase* XBase::Clone() const {
    if (beingCloned_) return nullptr;
    XBase* const clone = model_->CreateNode(GetApiType());
    if (!clone) return nullptr;
    model_->SetNodeName(clone, name_);
    if (extraAttributes_) clone->extraAttributes_ = std::make_unique<XExtraAttributes>(*extraAttributes_);

    const ScopedValue entered(beingCloned_, true);
    // In a looped hierarchy the clone joins the very nodes that are being copied, and would grow without end.
    const ScopedValue unfinished(clone->beingCloned_, true);
    clone->Copy(this);
    model_->LinksChanged();
    return clone;
}

bool XBase::NodeDeath(XNodeId id) {
    if (extraAttributes_) extraAttributes_->NodeDeath(model_, id);
    return true;
}

XNodeList NodesOfType(const XNodeList& nodes, XFn::Type type) {
    XNodeList kept;
    for (XBase* node : nodes) {
        if (node && node->HasFn(type)) Append(kept, node);
    }
    return kept;
}

void AppendNewIds(XIndexArray& ids, std::span<XBase* const> nodes) {
    const XNodeIdSet held(ids.begin(), ids.end());
    for (const XBase* node : nodes) {
        if (!held.contains(node->GetID())) Append(ids, node->GetID());
    }
}

void SanitiseName(std::string& name) {
    std::erase_if(name, [](char c) { return c == '"' || c == '/' || c == '\\'; });
    std::replace(name.begin(), name.end(), ' ', '_');
}

}  // namespace YRT
