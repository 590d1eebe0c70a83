#include "importer/Animation/Keyers.h"

#include <YRT/Core/Base.h>

namespace YRT::Importer {
namespace {

using enum KeyWriter;

// Transforms, constraints, emitters and fields

constexpr KeyedChannel kTransformChannels[] = {
    {3, "t", kVector},    // translate
    {2, "s", kVector},    // scale
    {1, "r", kRotation},  // rotation
    {4, "v"},             // visible
};
constexpr Keyer kKeyTransform{kTransformChannels};

constexpr KeyedChannel kEmitterChannels[] = {
    {59, "d", kVector},    // direction
    {56, "rat"},           // rate
    {57, "max"},           // max_distance
    {58, "min"},           // min_distance
    {61, "pc", kVector4},  // particle_colour
};
constexpr Keyer kKeyEmitter{kEmitterChannels, &kKeyTransform};

constexpr KeyedChannel kConstraintOffsetChannels[] = {
    {59, "o", kVector},  // offset
};
constexpr Keyer kKeyConstraintOffset{kConstraintOffsetChannels, &kKeyTransform};

constexpr KeyedChannel kFieldChannels[] = {
    {56, "mag"},  // magnitude
    {57, "att"},  // attenuation
    {58, "max"},  // max_distance
};
constexpr Keyer kKeyField{kFieldChannels, &kKeyTransform};

constexpr KeyedChannel kAirFieldChannels[] = {
    {67, "spd"},         // speed
    {68, "spr"},         // spread
    {69, "d", kVector},  // direction
};
constexpr Keyer kKeyAirField{kAirFieldChannels, &kKeyField};

constexpr KeyedChannel kFieldDirectionChannels[] = {
    {67, "d", kVector},  // direction
};
constexpr Keyer kKeyFieldDirection{kFieldDirectionChannels, &kKeyField};

constexpr KeyedChannel kNewtonFieldChannels[] = {
    {67, "min"},  // min_distance
};
constexpr Keyer kKeyNewtonField{kNewtonFieldChannels, &kKeyField};

constexpr KeyedChannel kRadialFieldChannels[] = {
    {67, "typ"},  // radial_type
};
constexpr Keyer kKeyRadialField{kRadialFieldChannels, &kKeyField};

constexpr KeyedChannel kTurbulenceFieldChannels[] = {
    {67, "frq"},                            // frequency
    {68, "phx", kVectorXYZ, "phy", "phz"},  // phase
};
constexpr Keyer kKeyTurbulenceField{kTurbulenceFieldChannels, &kKeyField};

constexpr KeyedChannel kVolumeAxisFieldChannels[] = {
    {68, "drs"},         // directional_speed
    {67, "d", kVector},  // direction
};
constexpr Keyer kKeyVolumeAxisField{kVolumeAxisFieldChannels, &kKeyField};

constexpr KeyedChannel kVortexFieldChannels[] = {
    {67, "ax", kVector},  // axis
};
constexpr Keyer kKeyVortexField{kVortexFieldChannels, &kKeyField};

// Materials and textures

constexpr KeyedChannel kMaterialChannels[] = {
    {2, "c", kVector4},  // diffuse
};
constexpr Keyer kKeyMaterial{kMaterialChannels};

constexpr KeyedChannel kLambertChannels[] = {
    {5, "it", kVector4},    // transparency
    {3, "ambc", kVector4},  // ambient
    {4, "ic", kVector4},    // emission
};
constexpr Keyer kKeyLambert{kLambertChannels, &kKeyMaterial};

constexpr KeyedChannel kSpecularChannels[] = {
    {8, "specularColor", kVector4},  // specular
    {9, "cp"},                       // shininess
};
constexpr Keyer kKeySpecular{kSpecularChannels, &kKeyLambert};

constexpr KeyedChannel kBlinnChannels[] = {
    {10, "ec"},   // eccentricity
    {11, "sro"},  // specular_roll_off
};
constexpr Keyer kKeyBlinn{kBlinnChannels, &kKeySpecular};

constexpr KeyedChannel kPhongEChannels[] = {
    {11, "rn"},   // roughness
    {10, "hls"},  // highlight_size
};
constexpr Keyer kKeyPhongE{kPhongEChannels, &kKeySpecular};

constexpr KeyedChannel kAnisotropicChannels[] = {
    {10, "utan", kVector4},  // tangentu
    {11, "vtan", kVector4},  // tangentv
    {12, "sprx"},            // correlation_x
    {13, "spry"},            // correlation_y
    {14, "roug"},            // roughness
    {15, "angl"},            // rotate_angle
    {16, "frfi"},            // refractive_index
};
constexpr Keyer kKeyAnisotropic{kAnisotropicChannels, &kKeySpecular};

constexpr KeyedChannel kSurfaceShaderChannels[] = {
    {3, "it", kVector4},  // transparency
};
constexpr Keyer kKeySurfaceShader{kSurfaceShaderChannels, &kKeyMaterial};

constexpr KeyedChannel kBumpMapChannels[] = {
    {1, "bd"},  // bump_depth
};
constexpr Keyer kKeyBumpMap{kBumpMapChannels};

constexpr KeyedChannel kTexPlacement2DChannels[] = {
    {1, "tfu"},  // translate_frame_u
    {2, "tfv"},  // translate_frame_v
    {3, "rf"},   // rotate_frame
    {4, "reu"},  // repeat_u
    {5, "rev"},  // repeat_v
    {6, "ofu"},  // offset_u
    {7, "ofv"},  // offset_v
    {8, "r"},    // rotate_uv
    {9, "nu"},   // noise_u
    {10, "nv"},  // noise_v
};
constexpr Keyer kKeyTexPlacement2D{kTexPlacement2DChannels};

// Shapes

constexpr KeyedChannel kLightChannels[] = {
    {1, "in"},            // intensity
    {2, "cl", kVector4},  // colour
    {3, "sc", kVector4},  // shadow_colour
};
constexpr Keyer kKeyLight{kLightChannels};

constexpr KeyedChannel kAmbientLightChannels[] = {
    {7, "as"},  // ambient_shade
    {8, "sr"},  // shadow_radius
};
constexpr Keyer kKeyAmbientLight{kAmbientLightChannels, &kKeyLight};

constexpr KeyedChannel kExtendedLightChannels[] = {
    {11, "db"},  // depth_map_bias
};
constexpr Keyer kKeyExtendedLight{kExtendedLightChannels, &kKeyLight};

constexpr KeyedChannel kDirectionalLightChannels[] = {
    {14, "lang"},  // shadow_angle
};
constexpr Keyer kKeyDirectionalLight{kDirectionalLightChannels, &kKeyExtendedLight};

constexpr KeyedChannel kSpotLightChannels[] = {
    {14, "ca"},   // cone_angle
    {15, "pa"},   // penumbra_angle
    {16, "dro"},  // drop_off
    {17, "lbd"},  // left_barn_door_angle
    {18, "rbd"},  // right_barn_door_angle
    {19, "tbd"},  // top_barn_door_angle
    {20, "bbd"},  // bottom_barn_door_angle
};
constexpr Keyer kKeySpotLight{kSpotLightChannels, &kKeyExtendedLight};

constexpr KeyedChannel kVolumeLightChannels[] = {
    {14, "ac"},   // arc
    {15, "cer"},  // cone_end_radius
};
constexpr Keyer kKeyVolumeLight{kVolumeLightChannels, &kKeyExtendedLight};

constexpr KeyedChannel kCameraChannels[] = {
    {2, "ncp"},  // near
    {3, "fcp"},  // far
};
constexpr Keyer kKeyCamera{kCameraChannels};

constexpr KeyedChannel kVolumeSphereChannels[] = {
    {1, "rd"},  // radius
};
constexpr Keyer kKeyVolumeSphere{kVolumeSphereChannels};

constexpr KeyedChannel kVolumeBoxChannels[] = {
    {1, "szx"},  // x_size
    {2, "szy"},  // y_size
    {3, "szz"},  // z_size
};
constexpr Keyer kKeyVolumeBox{kVolumeBoxChannels};

constexpr KeyedChannel kVolumeConeChannels[] = {
    {1, "ca"},   // angle
    {2, "cap"},  // cap
};
constexpr Keyer kKeyVolumeCone{kVolumeConeChannels};

// Deformers. The envelope of a nonlinear one is not keyed.

constexpr KeyedChannel kDeformerChannels[] = {
    {2, "en"},  // envelope_weight
};
constexpr Keyer kKeyDeformer{kDeformerChannels};

constexpr KeyedChannel kJiggleChannels[] = {
    {3, "motionMultiplier"},  // motion_multiplier
    {4, "forceAlongNormal"},  // force_along_normal
    {5, "forceOnTangent"},    // force_on_tangent
    {6, "stiffness"},         // stiffness
    {7, "damping"},           // damping
    {8, "jiggleWeight"},      // jiggle_weight
    {9, "directionBias"},     // direction_bias
};
constexpr Keyer kKeyJiggle{kJiggleChannels, &kKeyDeformer};

constexpr KeyedChannel kWireChannels[] = {
    {5, "li"},  // local_intensity
    {6, "ro"},  // rotation
};
constexpr Keyer kKeyWire{kWireChannels, &kKeyDeformer};

constexpr KeyedChannel kWrapChannels[] = {
    {3, "dr"},   // dropoff
    {4, "smt"},  // smoothness
    {5, "wt"},   // weight_threshold
    {6, "md"},   // max_distance
};
constexpr Keyer kKeyWrap{kWrapChannels, &kKeyDeformer};

constexpr KeyedChannel kSculptChannels[] = {
    {3, "md"},           // max_displacement
    {4, "sp", kVector},  // start_position
    {5, "dd"},           // dropoff_distance
};
constexpr Keyer kKeySculpt{kSculptChannels, &kKeyDeformer};

constexpr KeyedChannel kNonLinearBendChannels[] = {
    {4, "lb"},   // low_bound
    {5, "hb"},   // high_bound
    {6, "cur"},  // curvature
};
constexpr Keyer kKeyNonLinearBend{kNonLinearBendChannels};

constexpr KeyedChannel kNonLinearFlareChannels[] = {
    {4, "lb"},    // low_bound
    {5, "hb"},    // high_bound
    {6, "sfx"},   // start_flare_x
    {7, "sfz"},   // start_flare_z
    {8, "efx"},   // end_flare_x
    {9, "efz"},   // end_flare_z
    {10, "crv"},  // curve
};
constexpr Keyer kKeyNonLinearFlare{kNonLinearFlareChannels};

constexpr KeyedChannel kNonLinearSineChannels[] = {
    {4, "lb"},   // low_bound
    {5, "hb"},   // high_bound
    {6, "amp"},  // amplitude
    {7, "wav"},  // wavelength
    {8, "dr"},   // dropoff
    {9, "off"},  // offset
};
constexpr Keyer kKeyNonLinearSine{kNonLinearSineChannels};

constexpr KeyedChannel kNonLinearSquashChannels[] = {
    {4, "lb"},   // low_bound
    {5, "hb"},   // high_bound
    {6, "ss"},   // start_smoothness
    {7, "es"},   // end_smoothness
    {10, "mp"},  // max_expand_position
    {8, "exp"},  // expand
    {9, "fac"},  // factor
};
constexpr Keyer kKeyNonLinearSquash{kNonLinearSquashChannels};

constexpr KeyedChannel kNonLinearTwistChannels[] = {
    {4, "lb"},  // low_bound
    {5, "hb"},  // high_bound
    {6, "sa"},  // start_angle
    {7, "ea"},  // end_angle
};
constexpr Keyer kKeyNonLinearTwist{kNonLinearTwistChannels};

constexpr KeyedChannel kNonLinearWaveChannels[] = {
    {5, "mxr"},   // max_radius
    {4, "mnr"},   // min_radius
    {6, "amp"},   // amplitude
    {7, "wav"},   // wavelength
    {8, "dr"},    // dropoff
    {9, "dp"},    // dropoff_position
    {10, "off"},  // offset
};
constexpr Keyer kKeyNonLinearWave{kNonLinearWaveChannels};

struct KeyerRow {
    XFn::Type type;
    const Keyer& keyer;
};

/// For nodes of that very type.
constexpr KeyerRow kKeyersByType[] = {
    {XFn::kAir, kKeyAirField},
    {XFn::kDrag, kKeyFieldDirection},
    {XFn::kGravity, kKeyFieldDirection},
    {XFn::kUniform, kKeyFieldDirection},
    {XFn::kNewton, kKeyNewtonField},
    {XFn::kRadial, kKeyRadialField},
    {XFn::kTurbulence, kKeyTurbulenceField},
    {XFn::kVolumeAxis, kKeyVolumeAxisField},
    {XFn::kVortex, kKeyVortexField},
    {XFn::kAimConstraint, kKeyConstraintOffset},
    {XFn::kOrientConstraint, kKeyConstraintOffset},
    {XFn::kPointConstraint, kKeyConstraintOffset},
    {XFn::kScaleConstraint, kKeyConstraintOffset},
    {XFn::kEmitter, kKeyEmitter},
    {XFn::kAnisotropic, kKeyAnisotropic},
    {XFn::kBlinn, kKeyBlinn},
    {XFn::kPhongE, kKeyPhongE},
    {XFn::kLayeredShader, kKeyMaterial},  // its property 3 counts its layers, and is no transparency
    {XFn::kAmbientLight, kKeyAmbientLight},
    {XFn::kDirectionalLight, kKeyDirectionalLight},
    {XFn::kSpotLight, kKeySpotLight},
    {XFn::kVolumeLight, kKeyVolumeLight},
    {XFn::kVolumeSphere, kKeyVolumeSphere},
    {XFn::kVolumeBox, kKeyVolumeBox},
    {XFn::kVolumeCone, kKeyVolumeCone},
    {XFn::kNonLinearBend, kKeyNonLinearBend},
    {XFn::kNonLinearFlare, kKeyNonLinearFlare},
    {XFn::kNonLinearSine, kKeyNonLinearSine},
    {XFn::kNonLinearSquash, kKeyNonLinearSquash},
    {XFn::kNonLinearTwist, kKeyNonLinearTwist},
    {XFn::kNonLinearWave, kKeyNonLinearWave},
    {XFn::kJiggleDeformer, kKeyJiggle},
    {XFn::kWireDeformer, kKeyWire},
    {XFn::kWrapDeformer, kKeyWrap},
    {XFn::kSculptDeformer, kKeySculpt},
};

/// For all other nodes. A class stands before those that it derives from.
constexpr KeyerRow kKeyersByClass[] = {
    {XFn::kField, kKeyField},
    {XFn::kBone, kKeyTransform},
    {XFn::kSpecular, kKeySpecular},
    {XFn::kLambert, kKeyLambert},
    {XFn::kSurfaceShader, kKeySurfaceShader},
    {XFn::kMaterial, kKeyMaterial},
    {XFn::kBumpMap, kKeyBumpMap},
    {XFn::kTexPlacement2D, kKeyTexPlacement2D},
    {XFn::kExtendedLight, kKeyExtendedLight},
    {XFn::kLight, kKeyLight},
    {XFn::kCamera, kKeyCamera},
    {XFn::kDeformer, kKeyDeformer},
};

}  // namespace

const Keyer* FindKeyer(const XBase& node) {
    for (const KeyerRow& row : kKeyersByType) {
        if (row.type == node.GetApiType()) return &row.keyer;
    }
    for (const KeyerRow& row : kKeyersByClass) {
        if (node.HasFn(row.type)) return &row.keyer;
    }
    return nullptr;
}

}  // namespace YRT::Importer
