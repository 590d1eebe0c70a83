#include <YRT/Deformers/NonLinearWave.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearWave::Fields() {
    static constexpr Field kFields[] = {
        // Files hold the maximum first.
        Member<&XNonLinearWave::maxRadius_>("max_radius"),
        Member<&XNonLinearWave::minRadius_>("min_radius"),
        Member<&XNonLinearWave::amplitude_>("amplitude"),
        Member<&XNonLinearWave::wavelength_>("wavelength"),
        Member<&XNonLinearWave::dropoff_>("dropoff"),
        Member<&XNonLinearWave::dropoffPosition_>("dropoff_position"),
        Member<&XNonLinearWave::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearWave::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "min_radius", kPropAnimatable).Member<&XNonLinearWave::minRadius_>(),
        Property<float>(5, "max_radius", kPropAnimatable).Member<&XNonLinearWave::maxRadius_>(),
        Property<float>(6, "amplitude", kPropAnimatable).Member<&XNonLinearWave::amplitude_>(),
        Property<float>(7, "wavelength", kPropAnimatable).Member<&XNonLinearWave::wavelength_>(),
        Property<float>(8, "dropoff", kPropAnimatable).Member<&XNonLinearWave::dropoff_>(),
        Property<float>(9, "dropoff_position", kPropAnimatable).Member<&XNonLinearWave::dropoffPosition_>(),
        Property<float>(10, "offset", kPropAnimatable).Member<&XNonLinearWave::offset_>(),
    };
    static const XNonLinearWaveProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
