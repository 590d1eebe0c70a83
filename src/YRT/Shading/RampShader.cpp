#include <YRT/Shading/RampShader.h>

#include <YRT/Core/Model.h>
#include <YRT/Shading/ShadingRows.h>

namespace YRT {
namespace {

/// The value of a key in a ramp of numbers.
struct RampNumberLine : Plain {
    static bool Read(TextReader& in, float& value) { return in.ReadField("value", value); }
    static void Write(TextWriter& out, float value) { out << "\t\tvalue " << value; }
};

/// The count and three lines for each key, with an empty line between keys.
template <class ValueLine, std::size_t ValueTokens, std::size_t ValueBytes>
struct ShaderRampLines {
    static constexpr std::string_view kInterpolations[] = {"kNone", "kLinear", "kSmooth", "kSpline"};
    // Those of the position and the interpolation.
    static constexpr std::size_t kOtherTokens = 4;
    static constexpr std::size_t kOtherBytes = 8;

    static bool Read(TextReader& in, auto& keys) {
        std::uint32_t count = 0;
        if (!in.ReadCount(count, ValueTokens + kOtherTokens)) return false;
        keys.assign(count, {});
        for (auto& key : keys) {
            if (!ValueLine::Read(in, key.value) || !in.ReadField("position", key.position) ||
                !in.Expect("interp_type"))
                return false;
            key.interpolation = XRampShader::kSpline;  // what an unknown word stands for
            if (!Words<kInterpolations>::Read(in, key.interpolation)) return false;
        }
        return true;
    }

    static void Write(TextWriter& out, const auto& keys) {
        out << keys.size();
        for (const auto& key : keys) {
            ValueLine::Write(out << (&key == keys.data() ? "\n" : "\n\n"), key.value);
            out << "\n\t\tposition " << key.position << "\n\t\tinterp_type "
                << ElementOr(std::span(kInterpolations), static_cast<std::uint32_t>(key.interpolation),
                             "kInvalid");
        }
    }

    static bool Transfer(XFileIO& io, auto& keys) {
        return io.DoList(keys, ValueBytes + kOtherBytes, [&io](auto& key) {
            return ValueLine::Transfer(io, key.value) && io.DoEach(key.position, key.interpolation);
        });
    }
};

using ColourKeyLines = ShaderRampLines<InputLine, XShadingInput::kTokens, XShadingInput::kLeastBytes>;
using FloatKeyLines = ShaderRampLines<RampNumberLine, 2, sizeof(float)>;

}  // namespace

FieldList XRampShader::Fields() {
    static constexpr Field kFields[] = {
        Member<&XRampShader::ramps_, &Ramps::colour>("\tcolour_ramp ", ColourKeyLines{}).Since(4),
        Member<&XRampShader::ramps_, &Ramps::specular>("\n\tspecular_ramp ", ColourKeyLines{}).Since(4),
        Member<&XRampShader::ramps_, &Ramps::transparency>("\n\ttransparency_ramp ", ColourKeyLines{})
            .Since(4),
        Member<&XRampShader::ramps_, &Ramps::emission>("\n\temission_ramp ", ColourKeyLines{}).Since(4),
        Member<&XRampShader::ramps_, &Ramps::environment>("\n\tenvironment_ramp ", ColourKeyLines{}).Since(4),
        Member<&XRampShader::ramps_, &Ramps::specularRollOff>("\n\tspecular_roll_off_ramp ", FloatKeyLines{})
            .Since(4),
        Member<&XRampShader::ramps_, &Ramps::reflectivity>("\n\treflectivity_ramp ", FloatKeyLines{})
            .Since(4),
    };
    return kFields;
}

void XRampShader::SetRamps(Ramps ramps) {
    ramps_ = std::move(ramps);
    GetModel()->LinksChanged();
}

void XRampShader::ListInputs(InputList& inputs) {
    XSurfaceShader::ListInputs(inputs);
    for (auto* ramp :
         {&ramps_.colour, &ramps_.specular, &ramps_.transparency, &ramps_.emission, &ramps_.environment}) {
        for (ColourKey& key : *ramp) inputs.push_back(&key.value);
    }
}

// Unlike the other surface shaders, it drops the old transparency.
void XRampShader::KeepOldValues(const OldMaterial& old) { XMaterial::KeepOldValues(old); }

}  // namespace YRT
