#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A wind that brings particles up to its own velocity.
class XAir final : public NodeClass<XAir, XField, XFn::kAir> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }
    float GetSpeed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    float GetInheritVelocity() const { return inheritVelocity_; }
    void SetInheritVelocity(float value) { inheritVelocity_ = value; }
    bool GetInheritRotation() const { return inheritRotation_; }
    void SetInheritRotation(bool value) { inheritRotation_ = value; }
    bool GetComponentOnly() const { return componentOnly_; }
    void SetComponentOnly(bool value) { componentOnly_ = value; }
    float GetSpread() const { return spread_; }
    void SetSpread(float value) { spread_ = value; }
    bool GetEnableSpread() const { return enableSpread_; }
    void SetEnableSpread(bool value) { enableSpread_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 direction_{0, 1, 0};
    float speed_ = 1;
    float inheritVelocity_ = 0;
    bool inheritRotation_ = false;
    bool componentOnly_ = false;
    float spread_ = 0;
    bool enableSpread_ = false;
};

using XAirProperties = ClassProperties<XAir>;

}  // namespace YRT
