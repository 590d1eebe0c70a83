#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Ripples points in rings around an axis.
class XNonLinearWave final : public NodeClass<XNonLinearWave, XNonLinearDeformer, XFn::kNonLinearWave> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetMinRadius() const { return minRadius_; }
    void SetMinRadius(float value) { minRadius_ = value; }
    float GetMaxRadius() const { return maxRadius_; }
    void SetMaxRadius(float value) { maxRadius_ = value; }
    float GetAmplitude() const { return amplitude_; }
    void SetAmplitude(float value) { amplitude_ = value; }
    float GetWavelength() const { return wavelength_; }
    void SetWavelength(float value) { wavelength_ = value; }
    float GetDropoff() const { return dropoff_; }
    void SetDropoff(float value) { dropoff_ = value; }
    float GetDropoffPosition() const { return dropoffPosition_; }
    void SetDropoffPosition(float value) { dropoffPosition_ = value; }
    float GetOffset() const { return offset_; }
    void SetOffset(float value) { offset_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float minRadius_ = 0;
    float maxRadius_ = 1;
    float amplitude_ = 0;
    float wavelength_ = 1;
    float dropoff_ = 0;
    float dropoffPosition_ = 0;
    float offset_ = 0;
};

using XNonLinearWaveProperties = ClassProperties<XNonLinearWave>;

}  // namespace YRT
