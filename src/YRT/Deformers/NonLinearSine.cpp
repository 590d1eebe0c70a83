#include <YRT/Deformers/NonLinearSine.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearSine::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearSine::lowBound_>("low_bound"),  Member<&XNonLinearSine::highBound_>("high_bound"),
        Member<&XNonLinearSine::amplitude_>("amplitude"), Member<&XNonLinearSine::wavelength_>("wavelength"),
        Member<&XNonLinearSine::dropoff_>("dropoff"),     Member<&XNonLinearSine::offset_>("offset"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearSine::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "low_bound", kPropAnimatable).Member<&XNonLinearSine::lowBound_>(),
        Property<float>(5, "high_bound", kPropAnimatable).Member<&XNonLinearSine::highBound_>(),
        Property<float>(6, "amplitude", kPropAnimatable).Member<&XNonLinearSine::amplitude_>(),
        Property<float>(7, "wavelength", kPropAnimatable).Member<&XNonLinearSine::wavelength_>(),
        Property<float>(8, "dropoff", kPropAnimatable).Member<&XNonLinearSine::dropoff_>(),
        Property<float>(9, "offset", kPropAnimatable).Member<&XNonLinearSine::offset_>(),
    };
    static const XNonLinearSineProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
