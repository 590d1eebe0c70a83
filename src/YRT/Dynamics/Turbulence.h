#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that stirs particles with noise.
class XTurbulence final : public NodeClass<XTurbulence, XField, XFn::kTurbulence> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetFrequency() const { return frequency_; }
    void SetFrequency(float value) { frequency_ = value; }
    const XVec3& GetPhase() const { return phase_; }
    void SetPhase(const XVec3& value) { phase_ = value; }

    bool ReadChunk(TextReader& in) override;
    bool DoData(XFileIO& io) override;

private:
    friend NodeClass;
    static FieldList Fields();

    float frequency_ = 1;
    XVec3 phase_;
};

using XTurbulenceProperties = ClassProperties<XTurbulence>;

}  // namespace YRT
