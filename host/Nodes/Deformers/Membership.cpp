#include "host/Nodes/Deformers/Membership.h"

#include "host/Graph/Connections.h"
#include "host/Nodes/Deformers/Skin.h"

namespace host {
namespace {

Node* DeformerUsing(Node& set) {
    const Plug users = set["usedBy"];
    for (const int index : users.Elements()) {
        const Plug user = Source(users.Element(index));
        if (user && user.node->HasFn(MFn::kGeometryFilt)) return user.node;
    }
    return nullptr;
}

bool Deforms(Node& deformer, Node& shape) {
    for (const Plug& output : ChainOf(shape)) {
        if (output.node == &deformer) return true;
    }
    return false;
}

/// A skin binds a shape that it does not deform yet.
void ExtendDeformer(Node& deformer, const std::vector<SetMember>& geometry) {
    if (!deformer.HasFn(MFn::kSkinClusterFilter)) return AddGeometry(deformer, geometry);
    for (const SetMember& shape : DeformableShapes(geometry)) {
        if (Deforms(deformer, *shape.path.node)) {
            AddGeometry(deformer, {shape});
        } else {
            BindGeometry(deformer, {shape});
        }
    }
}

}  // namespace

void AddToMembers(Node& set, const SetMember& member) {
    Node* deformer = DeformerUsing(set);
    if (!deformer || deformer->HasFn(MFn::kTweak) || !member.path.node->IsDag()) return AddToSet(set, member);
    ExtendDeformer(*deformer, {member});
}

}  // namespace host
