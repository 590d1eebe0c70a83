#include "host/Nodes/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "host/Api/Glm.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

MMatrix TransformMatrix(Node& node, double time) { return FactorsOf(node, time).asMatrix(); }

/// Scale, rotate axis, rotation, joint orient, the inverse of the parent's scale, translation. A joint has
/// no use for pivots and shear.
MMatrix JointMatrix(Node& node, double time) {
    const auto triple = [&](std::string_view name) { return ToGlm(Read<MVector>(node[name], time)); };
    const MQuaternion rotation = ReadOrientation(node["rotateAxis"], time) *
                                 RotationOf(node, time).asQuaternion() *
                                 ReadOrientation(node["jointOrient"], time);
    glm::dmat4 matrix = glm::translate(glm::dmat4(1), triple("translate"));
    if (Read<bool>(node["segmentScaleCompensate"], time)) {
        const glm::dvec3 scale = triple("inverseScale");
        for (int axis = 0; axis < 3; ++axis) matrix[axis] /= scale[axis] == 0 ? 1 : scale[axis];
    }
    return FromGlm(glm::scale(matrix * glm::mat4_cast(ToGlm(rotation)), triple("scale")));
}

/// "minTransLimit" with "minTransXLimit" and so on, for the start "minTrans" and the end "Limit".
AttributeRow LimitRow(Kind kind, Name start, Name end, Name brief, Name childBrief, double initial) {
    const auto axis = [&](char upper, char lower) {
        return Number(kind, start + upper + end, childBrief + lower + brief.back(), initial);
    };
    return Compound(start + end, brief, {axis('X', 'x'), axis('Y', 'y'), axis('Z', 'z')});
}

std::vector<AttributeRow> TransformAttributes() {
    std::vector<AttributeRow> rows{
        Xyz(Kind::kDistance, "translate", "t").Keyable(),
        Xyz(Kind::kAngle, "rotate", "r").Keyable(),
        Enum("rotateOrder", "ro"),
        Xyz(Kind::kDouble, "scale", "s", {1, 1, 1}).Keyable(),
        Compound("shear", "sh",
                 {Double("shearXY", "shxy"), Double("shearXZ", "shxz"), Double("shearYZ", "shyz")}),
        Xyz(Kind::kDistance, "rotatePivot", "rp"),
        Xyz(Kind::kDistance, "rotatePivotTranslate", "rpt"),
        Xyz(Kind::kDistance, "scalePivot", "sp"),
        Xyz(Kind::kDistance, "scalePivotTranslate", "spt"),
        Xyz(Kind::kAngle, "rotateAxis", "ra"),
        Bool("inheritsTransform", "it", true),
        Enum("rotationInterpolation", "roi", 1),
        Typed("geometry", "g"),
    };
    const struct {
        std::string word, letter;
        Kind kind;
        double reach;
    } channels[] = {{"Trans", "t", Kind::kDistance, 1},
                    {"Rot", "r", Kind::kAngle, std::numbers::pi / 4},
                    {"Scale", "s", Kind::kDouble, 1}};
    for (const auto& [word, letter, kind, reach] : channels) {
        rows.push_back(LimitRow(kind, "min" + word, "Limit", "mn" + letter + "l", "m" + letter, -reach));
        rows.push_back(LimitRow(kind, "max" + word, "Limit", "mx" + letter + "l", "x" + letter, reach));
        rows.push_back(
            LimitRow(Kind::kBool, "min" + word, "LimitEnable", "m" + letter + "le", "m" + letter, 0));
        rows.push_back(
            LimitRow(Kind::kBool, "max" + word, "LimitEnable", "x" + letter + "le", "x" + letter, 0));
    }
    return rows;
}

/// A joint may turn a whole way round either side before a limit, once one is switched on, where the
/// transform's own defaults give 45 degrees; scenes that Maya saves carry these values on every joint.
void OpenRotateLimits(Node& joint) {
    constexpr double kWholeTurn = 2 * std::numbers::pi;
    Write(joint["minRotLimit"], MVector(-kWholeTurn, -kWholeTurn, -kWholeTurn));
    Write(joint["maxRotLimit"], MVector(kWholeTurn, kWholeTurn, kWholeTurn));
}

const NodeTypes kTransformTypes{
    {.name = "transform",
     .base = "dagNode",
     .fn = MFn::kTransform,
     .attributes = TransformAttributes(),
     .localMatrix = TransformMatrix},
    {.name = "joint",
     .base = "transform",
     .fn = MFn::kJoint,
     .attributes = {Xyz(Kind::kAngle, "jointOrient", "jo"), Bool("segmentScaleCompensate", "ssc", true),
                    Xyz(Kind::kDouble, "inverseScale", "is", {1, 1, 1}),
                    Xyz(Kind::kAngle, "preferredAngle", "pa"), Xyz(Kind::kDouble, "stiffness", "st"),
                    Matrix("bindPose", "bps"), Double("radius", "radi", 1)},
     .onCreate = OpenRotateLimits,
     .localMatrix = JointMatrix},
};

}  // namespace

MEulerRotation RotationOf(Node& transform, double time) {
    const int order = std::clamp<int>(Read<int>(transform["rotateOrder"], time), MEulerRotation::kXYZ,
                                      MEulerRotation::kZYX);
    return {Read<MVector>(transform["rotate"], time), static_cast<MEulerRotation::RotationOrder>(order)};
}

MQuaternion ReadOrientation(const Plug& angles, double time) {
    return MEulerRotation(Read<MVector>(angles, time)).asQuaternion();
}

void WriteOrientation(const Plug& angles, const MQuaternion& orientation) {
    Write(angles, orientation.normal().asEulerRotation());
}

MTransformationMatrix FactorsOf(Node& transform, double time) {
    constexpr MSpace::Space kSpace = MSpace::kTransform;
    const auto vector = [&](std::string_view name) { return Read<MVector>(transform[name], time); };
    MTransformationMatrix factors;
    factors.setScale(ReadTriple(transform["scale"], time).data(), kSpace);
    factors.setShear(ReadTriple(transform["shear"], time).data(), kSpace);
    factors.setScalePivot(vector("scalePivot"), kSpace, false);
    factors.setScalePivotTranslation(vector("scalePivotTranslate"), kSpace);
    factors.setRotationOrientation(ReadOrientation(transform["rotateAxis"], time));
    const MEulerRotation rotation = RotationOf(transform, time);
    const double angles[] = {rotation.x, rotation.y, rotation.z};
    factors.setRotation(angles, MatrixOrder(rotation.order));
    factors.setRotatePivot(vector("rotatePivot"), kSpace, false);
    factors.setRotatePivotTranslation(vector("rotatePivotTranslate"), kSpace);
    factors.setTranslation(vector("translate"), kSpace);
    return factors;
}

void FollowParentScale(Node& joint) {
    if (!joint.HasFn(MFn::kJoint)) return;
    const Plug inverseScale = joint["inverseScale"];
    Node* const parent = joint.Parents().empty() ? nullptr : joint.Parents().front();
    const bool underJoint = parent && parent->HasFn(MFn::kJoint);
    if (const Plug source = Source(inverseScale)) {
        const bool isJointScale = source.node->HasFn(MFn::kJoint) && source.attribute->Name() == "scale";
        if (!isJointScale || (underJoint && source.node == parent)) return;
        Disconnect(source, inverseScale);
        Write(inverseScale, MVector::one);
    }
    if (underJoint) Connect((*parent)["scale"], inverseScale);
}

}  // namespace host
