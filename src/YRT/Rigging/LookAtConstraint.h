#pragma once

#include <YRT/Rigging/AimConstraint.h>

namespace YRT {

/// The aim constraint of a camera, with its distance to the target and its twist.
class XLookAtConstraint final : public NodeClass<XLookAtConstraint, XAimConstraint, XFn::kLookAtConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetDistanceBetween() const { return distanceBetween_; }
    void SetDistanceBetween(float value) { distanceBetween_ = value; }
    float GetTwist() const { return twist_; }
    void SetTwist(float value) { twist_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float distanceBetween_ = 0;
    float twist_ = 0;
};

using XLookAtConstraintProperties = ClassProperties<XLookAtConstraint>;

}  // namespace YRT
