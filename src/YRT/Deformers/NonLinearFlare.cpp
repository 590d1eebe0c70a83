#include <YRT/Deformers/NonLinearFlare.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XNonLinearFlare::Fields() {
    static constexpr Field kFields[] = {
        Member<&XNonLinearFlare::lowBound_>("low_bound"),
        Member<&XNonLinearFlare::highBound_>("high_bound"),
        Member<&XNonLinearFlare::startFlareX_>("start_flare_x"),
        Member<&XNonLinearFlare::startFlareZ_>("start_flare_z"),
        Member<&XNonLinearFlare::endFlareX_>("end_flare_x"),
        Member<&XNonLinearFlare::endFlareZ_>("end_flare_z"),
        Member<&XNonLinearFlare::curve_>("curve"),
    };
    return kFields;
}

const XBaseProperties& XNonLinearFlare::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(4, "low_bound", kPropAnimatable).Member<&XNonLinearFlare::lowBound_>(),
        Property<float>(5, "high_bound", kPropAnimatable).Member<&XNonLinearFlare::highBound_>(),
        Property<float>(6, "start_flare_x", kPropAnimatable).Member<&XNonLinearFlare::startFlareX_>(),
        Property<float>(7, "start_flare_z", kPropAnimatable).Member<&XNonLinearFlare::startFlareZ_>(),
        Property<float>(8, "end_flare_x", kPropAnimatable).Member<&XNonLinearFlare::endFlareX_>(),
        Property<float>(9, "end_flare_z", kPropAnimatable).Member<&XNonLinearFlare::endFlareZ_>(),
        Property<float>(10, "curve", kPropAnimatable).Member<&XNonLinearFlare::curve_>(),
    };
    static const XNonLinearFlareProperties properties(XNonLinearDeformer::Properties(), kRows);
    return properties;
}

}  // namespace YRT
