#pragma once

#include <YRT/Deformers/ClusterBase.h>

namespace YRT {

/// Points that follow a handle of their own.
class XCluster final : public NodeClass<XCluster, ClusterBase, XFn::kCluster> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBone* GetInfluence() const;
    bool SetInfluence(const XBase* bone) { return SetLink(influence_, bone, kBone); }

    void PreDelete(XNodeIdSet& doomed) override { DeleteParts({influence_}, doomed); }
    /// It cannot stay without its influence.
    bool NodeDeath(XNodeId id) override { return id != influence_ && XDeformer::NodeDeath(id); }

private:
    friend NodeClass;
    static FieldList Fields() { return ClusterFields(); }
};

using XClusterProperties = ClassProperties<XCluster>;

}  // namespace YRT
