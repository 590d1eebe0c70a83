#include "host/Nodes/Placement.h"

#include <maya/MTransformationMatrix.h>

#include "host/Graph/Evaluate.h"

namespace host {
namespace {

MMatrix OrientationOf(const Plug& angles) { return MEulerRotation(Read<MVector>(angles)).asMatrix(); }

/// What undoes a joint's compensation for the scale of its parent.
MMatrix CompensatedScale(Node& node) {
    MMatrix scale;
    if (!node.HasFn(MFn::kJoint) || !Read<bool>(node["segmentScaleCompensate"])) return scale;
    const MVector factors = Read<MVector>(node["inverseScale"]);
    for (unsigned i = 0; i < 3; ++i) scale(i, i) = factors[i];
    return scale;
}

}  // namespace

void SetWorldMatrix(const DagPath& path, const MMatrix& world) {
    if (WorldMatrix(path).isEquivalent(world)) return;
    Node& node = *path.node;
    const MMatrix local = world * ParentMatrix(path).inverse();
    const MTransformationMatrix factors(local * CompensatedScale(node));

    double3 scale, shear;
    factors.getScale(scale, MSpace::kTransform);
    factors.getShear(shear, MSpace::kTransform);
    Write(node["scale"], MVector(scale));
    Write(node["shear"], MVector(shear));

    MMatrix rotation = OrientationOf(node["rotateAxis"]).transpose() * factors.rotation().asMatrix();
    if (node.HasFn(MFn::kJoint)) rotation *= OrientationOf(node["jointOrient"]).transpose();
    const MEulerRotation before(Read<MVector>(node["rotate"]),
                                Read<MEulerRotation::RotationOrder>(node["rotateOrder"]));
    Write(node["rotate"], MEulerRotation::decompose(rotation, before.order).closestSolution(before));

    // The translation comes last in the product, so it can take up whatever the pivots have added.
    const MMatrix reached = LocalMatrix(node);
    Write(node["translate"], Read<MVector>(node["translate"]) + MVector(local[3]) - MVector(reached[3]));
}

}  // namespace host
