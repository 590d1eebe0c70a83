#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that moves particles along, around and away from the axis of its volume.
class XVolumeAxis final : public NodeClass<XVolumeAxis, XField, XFn::kVolumeAxis> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }
    float GetDirectionalSpeed() const { return directionalSpeed_; }
    void SetDirectionalSpeed(float value) { directionalSpeed_ = value; }
    bool GetInvertAttenuation() const { return invertAttenuation_; }
    void SetInvertAttenuation(bool value) { invertAttenuation_ = value; }
    float GetSpeedAlongAxis() const { return speedAlongAxis_; }
    void SetSpeedAlongAxis(float value) { speedAlongAxis_ = value; }
    float GetSpeedAroundAxis() const { return speedAroundAxis_; }
    void SetSpeedAroundAxis(float value) { speedAroundAxis_ = value; }
    float GetSpeedAwayFromAxis() const { return speedAwayFromAxis_; }
    void SetSpeedAwayFromAxis(float value) { speedAwayFromAxis_ = value; }
    float GetSpeedAwayFromCenter() const { return speedAwayFromCenter_; }
    void SetSpeedAwayFromCenter(float value) { speedAwayFromCenter_ = value; }
    float GetTurbulence() const { return turbulence_; }
    void SetTurbulence(float value) { turbulence_ = value; }
    float GetTurbulenceSpeed() const { return turbulenceSpeed_; }
    void SetTurbulenceSpeed(float value) { turbulenceSpeed_ = value; }
    const XVec3& GetTurbulenceFrequency() const { return turbulenceFrequency_; }
    void SetTurbulenceFrequency(const XVec3& value) { turbulenceFrequency_ = value; }
    const XVec3& GetTurbulenceOffset() const { return turbulenceOffset_; }
    void SetTurbulenceOffset(const XVec3& value) { turbulenceOffset_ = value; }
    float GetDetailTurbulence() const { return detailTurbulence_; }
    void SetDetailTurbulence(float value) { detailTurbulence_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 direction_{1, 0, 0};
    float directionalSpeed_ = 0;
    bool invertAttenuation_ = false;
    float speedAlongAxis_ = 0;
    float speedAroundAxis_ = 0;
    float speedAwayFromAxis_ = 0;
    float speedAwayFromCenter_ = 0;
    float turbulence_ = 0;
    float turbulenceSpeed_ = 0;
    XVec3 turbulenceFrequency_;
    XVec3 turbulenceOffset_;
    float detailTurbulence_ = 0;
};

using XVolumeAxisProperties = ClassProperties<XVolumeAxis>;

}  // namespace YRT
