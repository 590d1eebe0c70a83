#include <maya/MFnIkJoint.h>
#include <maya/MFnTransform.h>

#include "host/Api/Call.h"
#include "host/Nodes/Transform.h"

using namespace host;

namespace {

bool IsWorldSpace(MSpace::Space space) {
    if (space <= MSpace::kInvalid || space >= MSpace::kLast) throw Error("Expected a space");
    return space == MSpace::kWorld;
}

/// For what cannot be had in world space.
Node& TransformIn(const MFnBase& functionSet, MSpace::Space space) {
    if (IsWorldSpace(space)) throw Error("This call does not work in world space", MS::kNotImplemented);
    return NodeOf(functionSet);
}

MMatrix ParentToSpace(const MFnBase& functionSet, MSpace::Space space) {
    return IsWorldSpace(space) ? ParentMatrix(AttachedPathOf(functionSet)) : MMatrix();
}

MVector TranslationIn(const MFnBase& functionSet, MSpace::Space space) {
    return ReadForApi<MPoint>(NodeOf(functionSet)["translate"]) * ParentToSpace(functionSet, space);
}

MPoint PivotIn(const MFnBase& functionSet, std::string_view name, MSpace::Space space) {
    const auto pivot = ReadForApi<MPoint>(NodeOf(functionSet)[name]);
    return IsWorldSpace(space) ? pivot * WorldMatrix(AttachedPathOf(functionSet)) : pivot;
}

void ReadNumbers(const Plug& plug, double numbers[3]) { ReadForApi<MVector>(plug).get(numbers); }

void WriteRotation(Node& node, const MQuaternion& rotation) {
    MEulerRotation angles = RotationOf(node);
    angles = rotation.normal();
    Write(node["rotate"], angles);
}

MEulerRotation::RotationOrder EulerOrder(MTransformationMatrix::RotationOrder order) {
    const int index = order - MTransformationMatrix::kXYZ;
    CheckIndex(index, MEulerRotation::kZYX + 1);
    return static_cast<MEulerRotation::RotationOrder>(index);
}

/// The kinds of limit come in four groups, each a minimum and a maximum for three axes.
Plug LimitPlug(const MFnBase& functionSet, MFnTransform::LimitType type, const char* ending) {
    constexpr const char* kGroups[] = {"Scale", "Shear", "Rot", "Trans"};
    constexpr int kGroupSize = 6;
    CheckIndex(type, std::size(kGroups) * kGroupSize);
    const std::string name = std::string(type % 2 == 0 ? "min" : "max") + kGroups[type / kGroupSize] + ending;
    return NodeOf(functionSet)[name].Child(type % kGroupSize / 2);
}

}  // namespace

MObject MFnTransform::create(const MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return CreateAndAttach(*this, "transform", parent); });
}

MTransformationMatrix MFnTransform::transformation(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        Node& node = NodeOf(*this);
        return node.HasFn(MFn::kJoint) ? MTransformationMatrix(LocalMatrix(node)) : FactorsOf(node);
    });
}

MVector MFnTransform::translation(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return TranslationIn(*this, space); });
}

MStatus MFnTransform::setTranslation(const MVector& translation, MSpace::Space space) {
    return Attempt(HOST_CALL, [&] {
        MPoint local(translation);
        if (IsWorldSpace(space)) local = local * ParentToSpace(*this, space).inverse();
        Write(NodeOf(*this)["translate"], local);
    });
}

MStatus MFnTransform::getScale(double scale[3]) const {
    return Attempt(HOST_CALL, [&] { ReadNumbers(NodeOf(*this)["scale"], scale); });
}

MStatus MFnTransform::setScale(const double scale[3]) {
    return Set(HOST_CALL, *this, "scale", MVector(scale));
}

MStatus MFnTransform::getShear(double shear[3]) const {
    return Attempt(HOST_CALL, [&] { ReadNumbers(NodeOf(*this)["shear"], shear); });
}

MStatus MFnTransform::setShear(const double shear[3]) {
    return Set(HOST_CALL, *this, "shear", MVector(shear));
}

MStatus MFnTransform::getRotation(MQuaternion& rotation, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        rotation = IsWorldSpace(space) ? MTransformationMatrix(WorldMatrix(AttachedPathOf(*this))).rotation()
                                       : RotationOf(NodeOf(*this)).asQuaternion();
    });
}

MStatus MFnTransform::setRotation(const MQuaternion& rotation, MSpace::Space space) {
    return Attempt(HOST_CALL, [&] { WriteRotation(TransformIn(*this, space), rotation); });
}

MTransformationMatrix::RotationOrder MFnTransform::rotationOrder(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return MatrixOrder(RotationOf(NodeOf(*this)).order); });
}

MStatus MFnTransform::setRotationOrder(MTransformationMatrix::RotationOrder order, bool reorder) {
    return Attempt(HOST_CALL, [&] {
        Node& node = NodeOf(*this);
        if (reorder) Write(node["rotate"], RotationOf(node).reorder(EulerOrder(order)));
        Write(node["rotateOrder"], EulerOrder(order));
    });
}

MQuaternion MFnTransform::rotateOrientation(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadOrientation(TransformIn(*this, space)["rotateAxis"]); });
}

MStatus MFnTransform::setRotateOrientation(const MQuaternion& orientation, MSpace::Space space,
                                           bool balance) {
    return Attempt(HOST_CALL, [&] {
        Node& node = TransformIn(*this, space);
        const Plug axis = node["rotateAxis"];
        if (balance)
            WriteRotation(node,
                          orientation.inverse() * ReadOrientation(axis) * RotationOf(node).asQuaternion());
        WriteOrientation(axis, orientation);
    });
}

MPoint MFnTransform::scalePivot(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PivotIn(*this, "scalePivot", space); });
}

MStatus MFnTransform::setScalePivot(const MPoint& pivot, MSpace::Space space, bool balance) {
    return Attempt(HOST_CALL, [&] {
        Node& node = TransformIn(*this, space);
        if (balance) {
            MTransformationMatrix factors = FactorsOf(node);
            factors.setScalePivot(pivot, space, true);
            Write(node["scalePivotTranslate"], factors.scalePivotTranslation(space));
        }
        Write(node["scalePivot"], pivot);
    });
}

MPoint MFnTransform::rotatePivot(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PivotIn(*this, "rotatePivot", space); });
}

MStatus MFnTransform::setRotatePivot(const MPoint& pivot, MSpace::Space space, bool balance) {
    return Attempt(HOST_CALL, [&] {
        Node& node = TransformIn(*this, space);
        if (balance) {
            MTransformationMatrix factors = FactorsOf(node);
            factors.setRotatePivot(pivot, space, true);
            Write(node["rotatePivotTranslate"], factors.rotatePivotTranslation(space));
        }
        Write(node["rotatePivot"], pivot);
    });
}

MVector MFnTransform::scalePivotTranslation(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadForApi<MVector>(TransformIn(*this, space)["scalePivotTranslate"]); });
}

MStatus MFnTransform::setScalePivotTranslation(const MVector& translation, MSpace::Space space) {
    return Attempt(HOST_CALL, [&] { Write(TransformIn(*this, space)["scalePivotTranslate"], translation); });
}

MVector MFnTransform::rotatePivotTranslation(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadForApi<MVector>(TransformIn(*this, space)["rotatePivotTranslate"]); });
}

MStatus MFnTransform::setRotatePivotTranslation(const MVector& translation, MSpace::Space space) {
    return Attempt(HOST_CALL, [&] { Write(TransformIn(*this, space)["rotatePivotTranslate"], translation); });
}

bool MFnTransform::isLimited(LimitType type, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ReadForApi<bool>(LimitPlug(*this, type, "LimitEnable")); });
}

MStatus MFnTransform::enableLimit(LimitType type, bool enabled) {
    return Attempt(HOST_CALL, [&] { Write(LimitPlug(*this, type, "LimitEnable"), enabled); });
}

double MFnTransform::limitValue(LimitType type, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ReadForApi<double>(LimitPlug(*this, type, "Limit")); });
}

MStatus MFnTransform::setLimit(LimitType type, double value) {
    return Attempt(HOST_CALL, [&] { Write(LimitPlug(*this, type, "Limit"), value); });
}

MObject MFnIkJoint::create(const MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return CreateAndAttach(*this, "joint", parent); });
}

MStatus MFnIkJoint::getOrientation(MQuaternion& orientation) const {
    return Attempt(HOST_CALL, [&] { orientation = ReadOrientation(NodeOf(*this)["jointOrient"]); });
}

MStatus MFnIkJoint::setOrientation(const MQuaternion& orientation) {
    return Attempt(HOST_CALL, [&] { WriteOrientation(NodeOf(*this)["jointOrient"], orientation); });
}
