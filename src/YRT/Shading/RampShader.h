#pragma once

#include <YRT/Shading/SurfaceShader.h>

namespace YRT {

/// A material that gives seven qualities of its surface as ramps.
class XRampShader final : public NodeClass<XRampShader, XSurfaceShader, XFn::kRampShader> {
public:
    using NodeClass::NodeClass;

    /// From a key to the next. A binary file may hold other codes.
    enum Interpolation : std::int32_t { kNone, kLinear, kSmooth, kSpline };

    struct ColourKey {
        XShadingInput value{"value"};
        float position = 0;
        Interpolation interpolation = kNone;
    };
    struct FloatKey {
        float value = 0;
        float position = 0;
        Interpolation interpolation = kNone;
    };
    struct Ramps {
        std::vector<ColourKey> colour, specular, transparency, emission, environment;
        std::vector<FloatKey> specularRollOff, reflectivity;
    };

    const Ramps& GetRamps() const { return ramps_; }
    void SetRamps(Ramps ramps);

private:
    friend NodeClass;
    static FieldList Fields();

    void ListInputs(InputList& inputs) override;
    void KeepOldValues(const OldMaterial& old) override;

    Ramps ramps_;
};

}  // namespace YRT
