#include <YRT/Deformers/Cluster.h>

#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Rigging/Bone.h>

namespace YRT {

const XBaseProperties& XCluster::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XFloatArray>(3, "weights", kPropArray)
            .Get<&XCluster::GetWeights>()
            .Set<&XCluster::SetWeights>(),
        Property<XIndexArray>(4, "indices", kPropArray)
            .Get<&XCluster::GetIndices>()
            .Set<&XCluster::SetIndices>(),
        Property<XBase*>(5, "influence", 0, kBone)
            .Get<&XCluster::GetInfluence>()
            .SetChecked<&XCluster::SetInfluence>(),
    };
    static const XClusterProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

XBone* XCluster::GetInfluence() const { return Resolve<XBone>(influence_); }

}  // namespace YRT
