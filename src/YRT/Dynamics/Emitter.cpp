#include <YRT/Dynamics/Emitter.h>

#include <YRT/Core/Instance.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Dynamics/ParticleShape.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

constexpr std::string_view kEmitterTypeWords[] = {"OMNI", "DIRECTIONAL", "GEOMETRY", "VOLUME"};
constexpr std::string_view kEmitterVolumeWords[] = {"CUBE",  "SPHERE", "CYLINDER", "CONE",
                                                    "TORUS", "DISC",   "GRID"};

void WarnOfEmitterType(const char* word, const char* node) {
    LogWarning("Unknown emitter type, \"%s\" when reading chunk \"%s\"", word, node);
}

void WarnOfEmitterVolume(const char* word, const char* node) {
    LogWarning("Unknown volume type, \"%s\" when reading chunk \"%s\"", word, node);
}

/// Text has no alpha.
struct ParticleColour : Plain {
    static bool Read(TextReader& in, XRgba& colour) { return in.Read(colour.r, colour.g, colour.b); }
    static void Write(TextWriter& out, const XRgba& colour) { out << XVec3{colour.r, colour.g, colour.b}; }
};

/// Sets an enum, unless the code is outside 0 to `last`.
template <class Enum>
bool SetCode(Enum& value, std::int32_t code, Enum last) {
    if (code < 0 || code > last) return false;
    value = static_cast<Enum>(code);
    return true;
}

}  // namespace

FieldList XEmitter::Fields() {
    static constexpr Field kFields[] = {
        Member<&XEmitter::shape_>("shape"),
        Member<&XEmitter::rate_>("rate"),
        Member<&XEmitter::maxDistance_>("max_distance"),
        Member<&XEmitter::minDistance_>("min_distance"),
        Member<&XEmitter::direction_>("direction"),
        Member<&XEmitter::spread_>("spread"),
        Member<&XEmitter::particleColour_>("particle_colour", ParticleColour{}),
        Member<&XEmitter::emitterType_>("emitter_type", WarnedWords<kEmitterTypeWords, WarnOfEmitterType>{})
            .Since(4),
        Member<&XEmitter::emitterObject_>("emitter_object").Since(4),
        Member<&XEmitter::emitterTransform_>("emitter_transform").Since(4),
        Member<&XEmitter::volumeShape_>("volume_shape",
                                        WarnedWords<kEmitterVolumeWords, WarnOfEmitterVolume>{})
            .Since(4),
        Member<&XEmitter::volumeOffset_>("volume_offset").Since(4),
        Member<&XEmitter::volumeSweep_>("volume_sweep").Since(4),
        BinaryMember<&XEmitter::reserved_>().Since(4),
        Member<&XEmitter::innerRadius_>("inner_radius").Since(4),
        // Text has speed, size and mass; the binary record mass, size and speed.
        Member<&XEmitter::speed_>("speed").Since(4).TextOnly(),
        Member<&XEmitter::speedRandom_>("speed_random").Since(4).TextOnly(),
        BinaryMember<&XEmitter::mass_>().Since(4),
        BinaryMember<&XEmitter::massRandom_>().Since(4),
        Member<&XEmitter::size_>("size").Since(4),
        Member<&XEmitter::sizeRandom_>("size_random").Since(4),
        BinaryMember<&XEmitter::speed_>().Since(4),
        BinaryMember<&XEmitter::speedRandom_>().Since(4),
        Member<&XEmitter::mass_>("mass").Since(4).TextOnly(),
        Member<&XEmitter::massRandom_>("mass_random").Since(4).TextOnly(),
        Member<&XEmitter::alpha_>("alpha").Since(4),
        Member<&XEmitter::alphaRandom_>("alpha_random").Since(4),
        Member<&XEmitter::hueOffset_>("hue_offset").Since(4),
        Member<&XEmitter::saturationOffset_>("saturation_offset").Since(4),
        Member<&XEmitter::luminanceOffset_>("luminance_offset").Since(4),
    };
    return kFields;
}

const XBaseProperties& XEmitter::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(56, "rate").Member<&XEmitter::rate_>(),
        Property<float>(57, "max_distance", kPropAnimatable).Member<&XEmitter::maxDistance_>(),
        Property<float>(58, "min_distance", kPropAnimatable).Member<&XEmitter::minDistance_>(),
        Property<XVec3>(59, "direction", kPropAnimatable).Member<&XEmitter::direction_>(),
        Property<float>(60, "spread", kPropAnimatable).Member<&XEmitter::spread_>(),
        Property<XRgba>(61, "particle_colour", kPropAnimatable).Member<&XEmitter::particleColour_>(),
        Property<std::int32_t>(62, "emitter_type", kPropAnimatable)
            .Get<&XEmitter::emitterType_>()
            .Set([](XEmitter& emitter, std::int32_t code) {
                return SetCode(emitter.emitterType_, code, kVolume);
            }),
        Property<XBase*>(63, "emitter_object", kPropAnimatable)
            .Get<&XEmitter::GetEmitterObject>()
            .Set([](XEmitter& emitter, XBase* node) {
                emitter.SetEmitterObject(NodeCast<XGeometry>(node), emitter.GetEmitterTransform());
            }),
        Property<XBase*>(64, "emitter_transform", kPropAnimatable)
            .Get<&XEmitter::GetEmitterTransform>()
            .Set([](XEmitter& emitter, XBase* node) {
                emitter.SetEmitterObject(emitter.GetEmitterObject(), NodeCast<XBone>(node));
            }),
        Property<std::int32_t>(65, "volume_shape", kPropAnimatable)
            .Get<&XEmitter::volumeShape_>()
            .Set([](XEmitter& emitter, std::int32_t code) {
                return SetCode(emitter.volumeShape_, code, kGrid);
            }),
        Property<XVec3>(66, "volume_offset", kPropAnimatable).Member<&XEmitter::volumeOffset_>(),
        Property<float>(67, "volume_sweep", kPropAnimatable).Member<&XEmitter::volumeSweep_>(),
        Property<float>(68, "inner_radius", kPropAnimatable).Member<&XEmitter::innerRadius_>(),
        Property<float>(69, "speed", kPropAnimatable).Member<&XEmitter::speed_>(),
        Property<float>(70, "speed_random", kPropAnimatable).Member<&XEmitter::speedRandom_>(),
        Property<float>(71, "size", kPropAnimatable).Member<&XEmitter::size_>(),
        Property<float>(72, "size_random", kPropAnimatable).Member<&XEmitter::sizeRandom_>(),
        Property<float>(73, "mass", kPropAnimatable).Member<&XEmitter::mass_>(),
        Property<float>(74, "mass_random", kPropAnimatable).Member<&XEmitter::massRandom_>(),
        Property<float>(75, "alpha", kPropAnimatable).Member<&XEmitter::alpha_>(),
        Property<float>(76, "alpha_random", kPropAnimatable).Member<&XEmitter::alphaRandom_>(),
        Property<float>(77, "hue_offset", kPropAnimatable).Member<&XEmitter::hueOffset_>(),
        Property<float>(78, "saturation_offset", kPropAnimatable).Member<&XEmitter::saturationOffset_>(),
        Property<float>(79, "luminance_offset", kPropAnimatable).Member<&XEmitter::luminanceOffset_>(),
    };
    static const XEmitterProperties properties(XBone::Properties(), kRows);
    return properties;
}

XParticleShape* XEmitter::GetShape() const { return Resolve<XParticleShape>(shape_); }

bool XEmitter::SetShape(const XBase* particles) {
    GetModel()->LinksChanged();
    return SetLink(shape_, particles, kParticleShape);
}

XGeometry* XEmitter::GetEmitterObject() const { return Resolve<XGeometry>(emitterObject_); }

bool XEmitter::SetEmitterObject(const XGeometry* geometry, const XBone* transform) {
    if (!geometry || !transform) {
        emitterObject_ = emitterTransform_ = 0;
        return true;
    }
    if (!IsValidNode(geometry) || !IsValidNode(transform)) return false;
    emitterObject_ = geometry->GetID();
    emitterTransform_ = emitterObject_ == 0 ? 0 : transform->GetID();
    if (XInstanceList instances;
        emitterObject_ != 0 && emitterTransform_ == 0 && geometry->GetObjectInstances(instances)) {
        emitterTransform_ = IdOf(instances.front()->GetParent());
    }
    return true;
}

void XEmitter::Copy(const XBase* source) {
    const auto* const other = NodeCast<XEmitter>(source);
    if (!other) return;
    XNodeId shape = shape_;
    if (const XParticleShape* particles = other->GetShape()) {
        const XBase* const clone =
            GetModel()->GetCopyFlags().IsSet(kCopyParticles) ? particles->Clone() : nullptr;
        shape = IdOf(clone ? clone : particles);
    }
    NodeClass::Copy(source);
    shape_ = shape;
}

bool XEmitter::NodeDeath(XNodeId id) { return id != shape_ && XBone::NodeDeath(id); }

}  // namespace YRT
