#pragma once

#include <YRT/Deformers/ClusterBase.h>

namespace YRT {

/// A rigid skin: the points that follow one joint.
class XJointCluster final : public NodeClass<XJointCluster, ClusterBase, XFn::kJointCluster> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBone* GetInfluenceJoint() const;
    bool SetInfluenceJoint(const XBase* bone) { return SetLink(influence_, bone, kBone); }

private:
    friend NodeClass;
    static FieldList Fields() { return ClusterFields(); }
};

using XJointClusterProperties = ClassProperties<XJointCluster>;

}  // namespace YRT
