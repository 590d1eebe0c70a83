#include <YRT/Dynamics/Turbulence.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XTurbulence::Fields() {
    static constexpr Field kFields[] = {
        Member<&XTurbulence::frequency_>("frequency"),
        Member<&XTurbulence::phase_>("phase").Since(4),
    };
    return kFields;
}

const XBaseProperties& XTurbulence::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(67, "frequency", kPropAnimatable).Member<&XTurbulence::frequency_>(),
        Property<XVec3>(68, "phase", kPropAnimatable).Member<&XTurbulence::phase_>(),
    };
    static const XTurbulenceProperties properties(XField::Properties(), kRows);
    return properties;
}

// Older files store one phase for all three axes.

bool XTurbulence::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    if (!ReadsOldLayout()) return true;
    const bool read = in.ReadField("phase", phase_.x);
    phase_.y = phase_.z = phase_.x;
    return read && in.Good();
}

bool XTurbulence::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (!ReadsOldLayout(io)) return true;
    const bool read = io.DoEach(phase_.x);
    phase_.y = phase_.z = phase_.x;
    return read;
}

}  // namespace YRT
