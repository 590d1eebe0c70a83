#include <YRT/Shading/ShadingNode.h>

#include <YRT/Core/Model.h>
#include <YRT/IO/FileIO.h>
#include <YRT/Shading/Material.h>
#include <YRT/Shading/Texture.h>

namespace YRT {
namespace {

void IndexShadingNodesBySource(const XModel& model, LinkIndex<const XShadingNode>& index) {
    for (const XBase* node : model.GetNodes()) {
        const auto* const user = NodeCast<XShadingNode>(node);
        if (!user) continue;
        for (const XShadingInput* input : user->GetShadingInputs()) {
            if (input->node != 0 && input->node != user->GetID()) index[input->node].push_back(user);
        }
    }
}

/// The other shading nodes that `source` feeds, each once for every input that it feeds.
std::span<const XShadingNode* const> UsersOf(const XBase& source) {
    return source.GetModel()->FindReferrers(source.GetID(), IndexShadingNodesBySource);
}

}  // namespace

std::vector<const XShadingInput*> XShadingNode::GetShadingInputs() const {
    InputList inputs;
    const_cast<XShadingNode*>(this)->ListInputs(inputs);
    return {inputs.begin(), inputs.end()};
}

std::uint32_t XShadingNode::CountReferences(std::optional<XNodeId> skipped) const {
    const auto users = UsersOf(*this);
    return static_cast<std::uint32_t>(std::count_if(
        users.begin(), users.end(), [skipped](const XBase* user) { return user->GetID() != skipped; }));
}

bool XShadingNode::Connect(XShadingInput& input, const XBase* node, Type type) {
    GetModel()->LinksChanged();
    return SetLink(input.node, node, type);
}

bool XShadingNode::ReadChunk(TextReader& in) {
    GetModel()->LinksChanged();
    return NodeClass::ReadChunk(in);
}

bool XShadingNode::DoData(XFileIO& io) {
    if (io.IsReading()) GetModel()->LinksChanged();
    return NodeClass::DoData(io);
}

void XShadingNode::Copy(const XBase* source) {
    GetModel()->LinksChanged();
    NodeClass::Copy(source);
}

void XShadingNode::PreDelete(XNodeIdSet& doomed) {
    XNodeIdSet sources;
    for (const XShadingInput* input : GetShadingInputs()) sources.insert(input->node);

    const XFlagStack& flags = GetModel()->GetDeleteFlags();
    for (const XNodeId id : sources) {
        const bool wanted = (flags.IsSet(kDeleteMaterials) && Resolve<XMaterial>(id)) ||
                            (flags.IsSet(kDeleteTextures) && Resolve<XTexture>(id));
        if (!wanted) continue;
        const auto users = UsersOf(*Resolve(id));
        if (std::all_of(users.begin(), users.end(), [this](const XBase* user) { return user == this; }))
            doomed.insert(id);
    }
}

bool XShadingNode::NodeDeath(XNodeId id) {
    InputList inputs;
    ListInputs(inputs);
    for (XShadingInput* input : inputs) {
        if (input->node == id) Connect(*input, nullptr);
    }
    return XBase::NodeDeath(id);
}

}  // namespace YRT
