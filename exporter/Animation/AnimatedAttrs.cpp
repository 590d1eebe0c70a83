#include "exporter/Animation/AnimatedAttrs.h"

#include <maya/MObject.h>

#include <algorithm>
#include <span>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/ExportOptions.h"

namespace YRTExport {
namespace {

using enum AnimatedAttrType;
using enum ScaleBy;

// Materials

constexpr AnimatedAttrInfo kLambertAttrs[] = {
    {"ambient", "ambientColor", kColour},
    {"diffuse", "color", kColour},
    {"emission", "incandescence", kColour},
    {"transparency", "transparency", kColour},
};
constexpr AnimatedAttrInfo kSpecularAttrs[] = {{"specular", "specularColor", kColour}};
constexpr AnimatedAttrInfo kPhongAttrs[] = {{"shininess", "cp"}};
constexpr AnimatedAttrInfo kPhongEAttrs[] = {{"highlight_size", "highlightSize"}, {"roughness", "roughness"}};
constexpr AnimatedAttrInfo kBlinnAttrs[] = {{"eccentricity", "eccentricity"},
                                            {"specular_roll_off", "specularRollOff"}};
constexpr AnimatedAttrInfo kAnisotropicAttrs[] = {
    {"tangentu", "tangentUCamera", kColour},
    {"tangentv", "tangentVCamera", kColour},
    {"correlation_x", "spreadX"},
    {"correlation_y", "spreadY"},
    {"roughness", "roughness"},
    {"rotate_angle", "angle"},
    {"refractive_index", "fresnelRefractiveIndex"},
};

// Shapes

constexpr AnimatedAttrInfo kMeshAttrs[] = {{"points", "pnts", kCompoundArray, kNothing, kCurveStream}};
constexpr AnimatedAttrInfo kControlPointAttrs[] = {
    {"points", "controlPoints", kCompoundArray, kNothing, kCurveStream}};
constexpr AnimatedAttrInfo kSphereAttrs[] = {{"radius", "radius", kDouble, kAverage}};
constexpr AnimatedAttrInfo kBoxAttrs[] = {
    {"x_size", "sizeX", kDouble, kX},
    {"y_size", "sizeY", kDouble, kY},
    {"z_size", "sizeZ", kDouble, kZ},
};
constexpr AnimatedAttrInfo kConeAttrs[] = {{"angle", "coneAngle"}, {"cap", "coneCap", kDouble, kY}};
constexpr AnimatedAttrInfo kCameraAttrs[] = {
    {"aspect", nullptr, kDouble, kNothing, kSampledStream, SampleSource::kAspectRatio},
    {"near", "nearClipPlane", kDouble, kZ, kSampledStream},
    {"far", "farClipPlane", kDouble, kZ, kSampledStream},
    {"horiz_aspect", nullptr, kDouble, kNothing, kSampledStream, SampleSource::kHorizontalView},
    {"vert_aspect", nullptr, kDouble, kNothing, kSampledStream, SampleSource::kVerticalView},
};
constexpr AnimatedAttrInfo kLightAttrs[] = {
    {"intensity", "intensity"},
    {"colour", "color", kColour},
    {"shadow_colour", "shadowColor", kColour},
};
constexpr AnimatedAttrInfo kShadowAttrs[] = {
    {"shadow_radius", "lightRadius"},
    {"decay_rate", "decayRate"},
    {"depth_map_filter_size", "dmapFilterSize"},
    {"depth_map_resolution", "dmapResolution"},
    {"depth_map_bias", "dmapBias"},
};
constexpr AnimatedAttrInfo kDirectionalLightAttrs[] = {{"shadow_angle", "lightAngle"}};
constexpr AnimatedAttrInfo kSpotLightAttrs[] = {
    {"cone_angle", "coneAngle"},
    {"penumbra_angle", "penumbraAngle"},
    {"drop_off", "dro"},
    {"left_barn_door_angle", "leftBarnDoor"},
    {"right_barn_door_angle", "rightBarnDoor"},
    {"top_barn_door_angle", "topBarnDoor"},
    {"bottom_barn_door_angle", "bottomBarnDoor"},
};
constexpr AnimatedAttrInfo kVolumeLightAttrs[] = {{"arc", "arc"}, {"cone_end_radius", "coneEndRadius"}};

// Transforms, constraints, emitters and fields

constexpr AnimatedAttrInfo kTransformAttrs[] = {
    {"translate", "translate", kVector, kNothing, kBothStreams, SampleSource::kTranslation},
    {"rotation", "rotate", kQuaternion, kNothing, kBothStreams, SampleSource::kRotation},
    {"scale", "scale", kVector, kNothing, kBothStreams, SampleSource::kScale},
    {"visible", "visibility", kBool},
};
constexpr AnimatedAttrInfo kConstraintAttrs[] = {
    {"weights", "target", kTargetWeights, kNothing, kCurveStream}};
constexpr AnimatedAttrInfo kOffsetAttrs[] = {{"offset", "offset", kVector}};
constexpr AnimatedAttrInfo kPointOffsetAttrs[] = {{"offset", "offset", kVector, kEachAxis}};
constexpr AnimatedAttrInfo kEmitterAttrs[] = {
    {"max_distance", "maxDistance"},
    {"min_distance", "minDistance"},
    {"direction", "direction", kVector},
    {"spread", "spread", kDouble, kNothing, kCurveStream},
    {"particle_colour", "particleColor", kColour},
};
constexpr AnimatedAttrInfo kFieldAttrs[] = {
    {"magnitude", "magnitude"},
    {"attenuation", "attenuation"},
    {"max_distance", "maxDistance", kDouble, kAverage},
    {"use_max_distance", "useMaxDistance", kBool},
    {"per_vertex", "applyPerVertex", kBool},
};
constexpr AnimatedAttrInfo kDirectionAttrs[] = {{"direction", "direction", kVector}};
constexpr AnimatedAttrInfo kAirAttrs[] = {
    {"speed", "speed", kDouble, kAverage},      {"inherit_velocity", "inheritVelocity"},
    {"component_only", "componentOnly", kBool}, {"spread", "spread"},
    {"enable_spread", "enableSpread", kBool},   {"inherit_rotation", "inheritRotation", kBool},
};
constexpr AnimatedAttrInfo kDragAttrs[] = {{"use_direction", "useDirection", kBool}};
constexpr AnimatedAttrInfo kNewtonAttrs[] = {{"min_distance", "minDistance", kDouble, kAverage}};
constexpr AnimatedAttrInfo kRadialAttrs[] = {{"radial_type", "radialType"}};
constexpr AnimatedAttrInfo kTurbulenceAttrs[] = {{"frequency", "frequency"},
                                                 {"phase", "phase", kLooseVector}};
constexpr AnimatedAttrInfo kVolumeAxisAttrs[] = {
    {"directional_speed", "directionalSpeed"},
    {"invert_attenuation", "invertAttenuation", kBool},
    {"speed_along_axis", "alongAxis"},
    {"speed_around_axis", "aroundAxis"},
    {"speed_away_from_axis", "awayFromAxis"},
    {"speed_away_from_center", "awayFromCenter"},
    {"turbulence_frequency", "turbulenceFrequency", kVector},
    {"turbulence_offset", "turbulenceOffset", kVector},
    {"turbulence", "turbulence"},
    {"turbulence_speed", "turbulenceSpeed"},
    {"detail_turbulence", "detailTurbulence"},
};
constexpr AnimatedAttrInfo kVortexAttrs[] = {{"axis", "axis", kVector}};

// Deformers

constexpr AnimatedAttrInfo kBlendShapeAttrs[] = {{"weights", "weight", kDoubleArray, kNothing, kCurveStream}};
constexpr AnimatedAttrInfo kJiggleAttrs[] = {
    {"motion_multiplier", "motionMultiplier"},
    {"force_along_normal", "forceAlongNormal"},
    {"force_on_tangent", "forceOnTangent"},
    {"stiffness", "stiffness"},
    {"damping", "damping"},
    {"jiggle_weight", "jiggleWeight"},
    {"direction_bias", "directionBias"},
};
constexpr AnimatedAttrInfo kBoundAttrs[] = {{"low_bound", "lowBound", kDouble, kY},
                                            {"high_bound", "highBound", kDouble, kY}};
constexpr AnimatedAttrInfo kBendAttrs[] = {{"curvature", "curvature"}};
constexpr AnimatedAttrInfo kFlareAttrs[] = {
    {"start_flare_x", "startFlareX", kDouble, kX},
    {"start_flare_z", "startFlareZ", kDouble, kZ},
    {"end_flare_x", "endFlareX", kDouble, kX},
    {"end_flare_z", "endFlareZ", kDouble, kZ},
    {"curve", "curve"},
};
constexpr AnimatedAttrInfo kSineAttrs[] = {
    {"amplitude", "amplitude", kDouble, kX},
    {"wavelength", "wavelength", kDouble, kY},
    {"dropoff", "dropoff"},
    {"offset", "offset"},
};
constexpr AnimatedAttrInfo kSquashAttrs[] = {
    {"start_smoothness", "startSmoothness"},
    {"end_smoothness", "endSmoothness"},
    {"expand", "expand"},
    {"factor", "factor"},
};
constexpr AnimatedAttrInfo kTwistAttrs[] = {{"start_angle", "startAngle"}, {"end_angle", "endAngle"}};
constexpr AnimatedAttrInfo kWaveAttrs[] = {
    {"amplitude", "amplitude", kDouble, kY},
    {"wavelength", "wavelength", kDouble, kX},
    {"dropoff", "dropoff"},
    {"dropoff_position", "dropoffPosition"},
    {"offset", "offset"},
};
constexpr AnimatedAttrInfo kWireAttrs[] = {{"local_intensity", "localInfluence"}, {"rotation", "rotation"}};
constexpr AnimatedAttrInfo kWrapAttrs[] = {
    {"dropoff", "dropoff", kInfluence},
    {"smoothness", "smoothness", kInfluence},
    {"weight_threshold", "weightThreshold"},
    {"max_distance", "maxDistance"},
};
constexpr AnimatedAttrInfo kSculptAttrs[] = {
    {"max_displacement", "maximumDisplacement"},
    {"start_position", "startPosition", kVector},
    {"dropoff_distance", "dropoffDistance"},
};

/// The kinds are exact, as they are where the writer of a node's chunk is chosen.
struct AnimatedKind {
    MFn::Type kind;
    std::span<const AnimatedAttrInfo> first, second = {}, third = {};
};

/// What each kind has beyond the attributes of all transforms or of all Lambert materials.
constexpr AnimatedKind kAnimatedKinds[] = {
    {MFn::kPhong, kSpecularAttrs, kPhongAttrs},
    {MFn::kPhongExplorer, kSpecularAttrs, kPhongEAttrs},
    {MFn::kBlinn, kSpecularAttrs, kBlinnAttrs},
    {MFn::kAnisotropy, kSpecularAttrs, kAnisotropicAttrs},

    {MFn::kMesh, kMeshAttrs},
    {MFn::kNurbsCurve, kControlPointAttrs},
    {MFn::kNurbsSurface, kControlPointAttrs},
    {MFn::kLattice, kControlPointAttrs},
    {MFn::kSphere, kSphereAttrs},
    {MFn::kRenderSphere, kSphereAttrs},
    {MFn::kBox, kBoxAttrs},
    {MFn::kRenderBox, kBoxAttrs},
    {MFn::kCone, kConeAttrs},
    {MFn::kRenderCone, kConeAttrs},
    {MFn::kCamera, kCameraAttrs},
    {MFn::kAmbientLight, kLightAttrs},
    {MFn::kAreaLight, kLightAttrs, kShadowAttrs},
    {MFn::kPointLight, kLightAttrs, kShadowAttrs},
    {MFn::kDirectionalLight, kLightAttrs, kShadowAttrs, kDirectionalLightAttrs},
    {MFn::kSpotLight, kLightAttrs, kShadowAttrs, kSpotLightAttrs},
    {MFn::kVolumeLight, kLightAttrs, kShadowAttrs, kVolumeLightAttrs},

    {MFn::kAimConstraint, kConstraintAttrs, kOffsetAttrs},
    {MFn::kOrientConstraint, kConstraintAttrs, kOffsetAttrs},
    {MFn::kScaleConstraint, kConstraintAttrs, kOffsetAttrs},
    {MFn::kPointConstraint, kConstraintAttrs, kPointOffsetAttrs},
    {MFn::kGeometryConstraint, kConstraintAttrs},
    {MFn::kNormalConstraint, kConstraintAttrs},
    {MFn::kParentConstraint, kConstraintAttrs},
    {MFn::kTangentConstraint, kConstraintAttrs},
    {MFn::kEmitter, kEmitterAttrs},
    {MFn::kAir, kFieldAttrs, kDirectionAttrs, kAirAttrs},
    {MFn::kDrag, kFieldAttrs, kDirectionAttrs, kDragAttrs},
    {MFn::kGravity, kFieldAttrs, kDirectionAttrs},
    {MFn::kNewton, kFieldAttrs, kNewtonAttrs},
    {MFn::kRadial, kFieldAttrs, kRadialAttrs},
    {MFn::kTurbulence, kFieldAttrs, kTurbulenceAttrs},
    {MFn::kUniform, kFieldAttrs, kDirectionAttrs},
    {MFn::kVolumeAxis, kFieldAttrs, kDirectionAttrs, kVolumeAxisAttrs},
    {MFn::kVortex, kFieldAttrs, kVortexAttrs},

    {MFn::kBlendShape, kBlendShapeAttrs},
    {MFn::kJiggleDeformer, kJiggleAttrs},
    {MFn::kDeformBend, kBoundAttrs, kBendAttrs},
    {MFn::kDeformFlare, kBoundAttrs, kFlareAttrs},
    {MFn::kDeformSine, kBoundAttrs, kSineAttrs},
    {MFn::kDeformSquash, kBoundAttrs, kSquashAttrs},
    {MFn::kDeformTwist, kBoundAttrs, kTwistAttrs},
    {MFn::kDeformWave, kWaveAttrs},
    {MFn::kWire, kWireAttrs},
    {MFn::kWrapFilter, kWrapAttrs},
    {MFn::kSculpt, kSculptAttrs},
};

}  // namespace

Streams RequestedStreams() {
    const int asked = gExportOptions->animTakeOptions;
    return asked == int{kCurveStream} || asked == int{kBothStreams} ? static_cast<Streams>(asked)
                                                                    : kSampledStream;
}

std::vector<const AnimatedAttrInfo*> AnimatedAttrsOf(const MObject& node) {
    std::vector<const AnimatedAttrInfo*> attributes;
    const auto add = [&](std::span<const AnimatedAttrInfo> rows) {
        for (const AnimatedAttrInfo& row : rows) attributes.push_back(&row);
    };
    const MFn::Type kind = node.apiType();
    const AnimatedKind* known = std::find_if(std::begin(kAnimatedKinds), std::end(kAnimatedKinds),
                                             [&](const AnimatedKind& row) { return row.kind == kind; });
    const bool isKnown = known != std::end(kAnimatedKinds);

    if (node.hasFn(MFn::kTransform)) add(kTransformAttrs);
    // A material that has no writer is written as a LAMBERT, unless it has been declared.
    if (node.hasFn(MFn::kLambert) &&
        (isKnown || kind == MFn::kLambert || !FindNewNodeTypeInfo(node, BaseKind::kMaterial)))
        add(kLambertAttrs);
    if (isKnown) {
        add(known->first);
        add(known->second);
        add(known->third);
    }
    return attributes;
}

}  // namespace YRTExport
