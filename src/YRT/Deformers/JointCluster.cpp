#include <YRT/Deformers/JointCluster.h>

#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Rigging/Bone.h>

namespace YRT {

const XBaseProperties& XJointCluster::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XFloatArray>(3, "weights")
            .Get<&XJointCluster::GetWeights>()
            .Set<&XJointCluster::SetWeights>(),
        Property<XIndexArray>(4, "indices")
            .Get<&XJointCluster::GetIndices>()
            .Set<&XJointCluster::SetIndices>(),
        Property<XBase*>(5, "influence_joint", 0, kBone)
            .Get<&XJointCluster::GetInfluenceJoint>()
            .SetChecked<&XJointCluster::SetInfluenceJoint>(),
    };
    static const XJointClusterProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

XBone* XJointCluster::GetInfluenceJoint() const { return Resolve<XBone>(influence_); }

}  // namespace YRT
