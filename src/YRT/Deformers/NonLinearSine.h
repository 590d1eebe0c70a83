#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Moves points along a sine wave.
class XNonLinearSine final : public NodeClass<XNonLinearSine, XNonLinearDeformer, XFn::kNonLinearSine> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetLowBound() const { return lowBound_; }
    void SetLowBound(float value) { lowBound_ = value; }
    float GetHighBound() const { return highBound_; }
    void SetHighBound(float value) { highBound_ = value; }
    float GetAmplitude() const { return amplitude_; }
    void SetAmplitude(float value) { amplitude_ = value; }
    float GetWavelength() const { return wavelength_; }
    void SetWavelength(float value) { wavelength_ = value; }
    float GetDropoff() const { return dropoff_; }
    void SetDropoff(float value) { dropoff_ = value; }
    float GetOffset() const { return offset_; }
    void SetOffset(float value) { offset_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float lowBound_ = -1;
    float highBound_ = 1;
    float amplitude_ = 0;
    float wavelength_ = 2;
    float dropoff_ = 0;
    float offset_ = 0;
};

using XNonLinearSineProperties = ClassProperties<XNonLinearSine>;

}  // namespace YRT
