// The constraints. None is solved: each output keeps the value that the channel it drives had before.

#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;
using ConstraintRows = std::vector<AttributeRow>;

ConstraintRows operator+(ConstraintRows first, const ConstraintRows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The array of targets, with what the kind reads from each of them before its weight.
ConstraintRows TargetArray(ConstraintRows inputs) {
    inputs.push_back(Double("targetWeight", "tw", 1));
    return {Compound("target", "tg", std::move(inputs)).Array()};
}

ConstraintRows TargetSpace() { return {Matrix("targetParentMatrix", "tpm")}; }
ConstraintRows TargetShape() { return {Typed("targetGeometry", "tgm")}; }
ConstraintRows TargetScale() { return {Xyz(Kind::kDouble, "targetScale", "ts", {1, 1, 1})}; }
ConstraintRows TargetRotation() {
    return {Xyz(Kind::kAngle, "targetRotate", "tr"), Enum("targetRotateOrder", "tro"),
            Xyz(Kind::kAngle, "targetJointOrient", "tjo")};
}
ConstraintRows TargetPosition() {
    return {Xyz(Kind::kDistance, "targetTranslate", "tt"), Xyz(Kind::kDistance, "targetRotatePivot", "trp"),
            Xyz(Kind::kDistance, "targetRotateTranslate", "trt")};
}

ConstraintRows ConstraintOffset(Kind kind, double initial = 0) {
    return {Xyz(kind, "offset", "o", {initial, initial, initial}).Keyable()};
}
/// What a kind reads of the node that it moves.
ConstraintRows ConstrainedPivot() {
    return {Xyz(Kind::kDistance, "constraintRotatePivot", "crp"),
            Xyz(Kind::kDistance, "constraintRotateTranslate", "crt")};
}
ConstraintRows ConstrainedOrientation() {
    return {Enum("constraintRotateOrder", "cro"), Xyz(Kind::kAngle, "constraintJointOrient", "cjo")};
}

ConstraintRows DrivesTranslation() { return {Xyz(Kind::kDistance, "constraintTranslate", "ct")}; }
ConstraintRows DrivesRotation() { return {Xyz(Kind::kAngle, "constraintRotate", "cr")}; }
ConstraintRows DrivesAim() {
    return ConstraintRows{Xyz(Kind::kDouble, "aimVector", "a", {1, 0, 0}),
                          Xyz(Kind::kDouble, "upVector", "u", {0, 1, 0})} +
           DrivesRotation();
}

const NodeTypes kConstraintTypes{
    {.name = "constraint",
     .base = "transform",
     .fn = MFn::kConstraint,
     .abstract = true,
     .attributes = {Matrix("constraintParentInverseMatrix", "cpim")}},
    {.name = "aimConstraint",
     .base = "constraint",
     .fn = MFn::kAimConstraint,
     .attributes = TargetArray(TargetPosition() + TargetSpace()) + DrivesAim() +
                   ConstraintOffset(Kind::kAngle) +
                   ConstraintRows{Xyz(Kind::kDistance, "constraintTranslate", "ct")} + ConstrainedPivot() +
                   ConstrainedOrientation()},
    {.name = "lookAt",
     .base = "aimConstraint",
     .fn = MFn::kLookAt,
     .attributes = {Distance("distanceBetween", "db"), Angle("twist", "tws")}},
    {.name = "geometryConstraint",
     .base = "constraint",
     .fn = MFn::kGeometryConstraint,
     .attributes = TargetArray(TargetShape()) + ConstraintRows{Typed("constraintGeometry", "cgm")}},
    {.name = "normalConstraint",
     .base = "constraint",
     .fn = MFn::kNormalConstraint,
     .attributes = TargetArray(TargetShape()) + DrivesAim()},
    {.name = "orientConstraint",
     .base = "constraint",
     .fn = MFn::kOrientConstraint,
     .attributes = TargetArray(TargetRotation() + TargetSpace()) + DrivesRotation() +
                   ConstraintOffset(Kind::kAngle) + ConstrainedOrientation() +
                   ConstraintRows{Xyz(Kind::kDouble, "inverseScale", "is", {1, 1, 1})}},
    {.name = "parentConstraint",
     .base = "constraint",
     .fn = MFn::kParentConstraint,
     .attributes = TargetArray(TargetSpace() + TargetPosition() + TargetRotation() + TargetScale()) +
                   DrivesTranslation() + DrivesRotation() + ConstrainedPivot() + ConstrainedOrientation()},
    {.name = "pointConstraint",
     .base = "constraint",
     .fn = MFn::kPointConstraint,
     .attributes = TargetArray(TargetPosition() + TargetSpace()) + DrivesTranslation() +
                   ConstraintOffset(Kind::kDistance) + ConstrainedPivot()},
    {.name = "poleVectorConstraint",
     .base = "pointConstraint",
     .fn = MFn::kPoleVectorConstraint,
     .attributes = {Matrix("pivotSpace", "ps")}},
    {.name = "scaleConstraint",
     .base = "constraint",
     .fn = MFn::kScaleConstraint,
     .attributes = TargetArray(TargetScale() + TargetSpace()) + ConstraintOffset(Kind::kDouble, 1) +
                   ConstraintRows{Xyz(Kind::kDouble, "constraintScale", "cs", {1, 1, 1})}},
    {.name = "tangentConstraint",
     .base = "constraint",
     .fn = MFn::kTangentConstraint,
     .attributes = TargetArray(TargetShape()) + DrivesAim()},
};

}  // namespace
}  // namespace host
