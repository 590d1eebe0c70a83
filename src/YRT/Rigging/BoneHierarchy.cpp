// A bone among its parent and children. Hierarchies can be very deep, so no walk here is recursive.

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/ScopedValue.h>
#include <YRT/Rigging/Bone.h>

#include <deque>
#include <unordered_set>

namespace YRT {

void XBone::UpdateMatrices(const XMat44& parentWorld, bool recurse) {
    if (recurse) return UpdateHierarchies({this}, parentWorld);

    matrices_.local = ComputeLocalMatrix();
    if (inheritsTransform_) {
        matrices_.world.MultiplyAffine(parentWorld, matrices_.local);
    } else {
        matrices_.world = matrices_.local;
    }
    matrices_.inverse.InvertIfFinite(matrices_.world);
    matrices_.inverseTranspose.Transpose(matrices_.inverse);
}

void XBone::UpdateHierarchies(const XNodeList& roots, const XMat44& parentWorld) {
    if (roots.empty()) return;
    const std::uint64_t walk = ++roots.front()->GetModel()->hierarchyWalks_;

    struct Step {
        XBone* bone;
        const XMat44* parentWorld;
    };
    std::vector<Step> pending;
    for (XBase* root : roots) pending.push_back({NodeCast<XBone>(root), &parentWorld});
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        XBone* const bone = step.bone;
        if (!bone || std::exchange(bone->lastWalk_, walk) == walk) continue;
        bone->UpdateMatrices(*step.parentWorld, false);
        for (const XNodeId child : bone->children_)
            pending.push_back({bone->Resolve<XBone>(child), &bone->matrices_.world});
    }
}

/// Calls `visit` with each id that is listed as a child anywhere below this bone, until it answers false.
template <class Visit>
void XBone::VisitDescendantIds(Visit visit) const {
    const std::uint64_t walk = lastWalk_ = ++GetModel()->hierarchyWalks_;
    for (std::vector<const XBone*> pending{this}; !pending.empty();) {
        const XBone* const bone = pending.back();
        pending.pop_back();
        for (const XNodeId id : bone->children_) {
            if (!visit(id)) return;
            const XBone* const child = Resolve<XBone>(id);
            if (child && std::exchange(child->lastWalk_, walk) != walk) pending.push_back(child);
        }
    }
}

bool XBone::HasDescendant(const XBase* node) const {
    // The second test spares building a hierarchy a search for every bone that joins it.
    if (!IsValidNode(node) || !GetModel()->childIds_.contains(node->GetID())) return false;
    bool found = false;
    VisitDescendantIds([&](XNodeId id) {
        found = id == node->GetID();
        return !found;
    });
    return found;
}

bool XBone::GetChildren(XNodeList& children) const {
    children = {};
    ResolveEach(children_, kBone, children);
    return !children.empty();
}

void XBone::NoteChildren() { GetModel()->childIds_.insert(children_.begin(), children_.end()); }

void XBone::AppendChild(XBone& child) {
    Append(children_, child.GetID());
    GetModel()->childIds_.insert(child.GetID());
    child.parent_ = GetID();
}

bool XBone::AddChild(XBone* child) {
    if (child == this || !IsValidNode(child)) return false;
    if (HasDescendant(child)) {
        LogError(
            "Cannot add \"%s\" as a child, since it is already a child of \"%s\" or one of it's children....",
            child->GetName(), GetName());
        return false;
    }
    if (child->HasDescendant(this)) {
        LogError(
            "Cannot add \"%s\" as a child, since it is a parent of this node \"%s\" or one of it's "
            "children....",
            child->GetName(), GetName());
        return false;
    }
    AppendChild(*child);
    return true;
}

bool XBone::SetChildren(const XNodeList& children) {
    std::unordered_set<XNodeId> descendants;
    VisitDescendantIds([&](XNodeId id) {
        descendants.insert(id);
        return true;
    });
    for (XBase* node : children) {
        const XBone* const child = NodeCast<XBone>(node);
        if (child == this || !IsValidNode(child) || descendants.contains(child->GetID()) ||
            child->HasDescendant(this))
            return false;
    }
    children_.clear();
    for (XBase* child : children) AppendChild(*NodeCast<XBone>(child));
    return true;
}

void XBone::CloneDescendantsOf(const XBone& source) {
    XFlagStack& modelFlags = GetModel()->GetCopyFlags();
    const ScopedValue flags(modelFlags, modelFlags);
    modelFlags.Unset(kCopyParent);

    // The bones on the path from `source` count as being cloned, so that a loop is not entered again.
    struct Level {
        Level(const XBone& original, XBone& copy) : entered(original.beingCloned_, true), clone(copy) {
            original.GetChildren(children);
        }

        ScopedValue<bool> entered;
        XBone& clone;
        XNodeList children;
        std::size_t next = 0;
    };
    std::deque<Level> path;
    path.emplace_back(source, *this);
    while (!path.empty()) {
        Level& level = path.back();
        if (level.next == level.children.size()) {
            path.pop_back();
            continue;
        }
        const XBone& child = *NodeCast<XBone>(level.children[level.next++]);
        const ScopedValue alone(child.childrenAreClonedByAncestor_, true);
        if (XBone* clone = NodeCast<XBone>(child.Clone())) {
            level.clone.AppendChild(*clone);
            path.emplace_back(child, *clone);
        }
    }
}

}  // namespace YRT
