// The chunks of the forces that act on particles.

#include <maya/MFnAirField.h>
#include <maya/MFnDragField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnNewtonField.h>
#include <maya/MFnRadialField.h>
#include <maya/MFnTurbulenceField.h>
#include <maya/MFnUniformField.h>
#include <maya/MFnVolumeAxisField.h>
#include <maya/MFnVortexField.h>

#include <YRT/Dynamics/Field.h>

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Dynamics.h"
#include "exporter/Writers/ExportScale.h"
#include "exporter/Writers/GetterLines.h"
#include "exporter/Writers/Transforms.h"

namespace YRTExport {
namespace {

struct FieldLine {
    const char* keyword;
    bool (*write)(XFStream& stream, const char* keyword, const MObject& field);
};

template <auto Getter>
bool AsItIs(XFStream& stream, const char* keyword, const MObject& field) {
    return WriteGetterLine(stream, keyword, field, Getter);
}

/// For distances and speeds.
template <auto Getter>
bool TimesMeanScale(XFStream& stream, const char* keyword, const MObject& field) {
    const std::optional<double> value = CallGetter(Getter, field);
    return value &&
           stream.WriteLine(keyword, ' ', *value * ScaleFactors(ScaleBy::kAverage, GetExportScale(field)).x);
}

bool WriteTurbulencePhase(XFStream& stream, const char* keyword, const MObject& field) {
    MVector phase;
    YRT_TRY(GetValue(field, "phaseZ", phase.z));
    if (gExportOptions->version < 4) return stream.WriteLine(keyword, ' ', phase.z);
    YRT_TRY(GetValue(field, "phaseX", phase.x));
    YRT_TRY(GetValue(field, "phaseY", phase.y));
    return stream.WriteVector(keyword, phase);
}

using FieldLines = std::initializer_list<FieldLine>;

const FieldLines kCommonFieldLines = {
    {"magnitude", AsItIs<&MFnField::magnitude>},
    {"attenuation", AsItIs<&MFnField::attenuation>},
    {"max_distance", TimesMeanScale<&MFnField::maxDistance>},
    {"use_max_distance", AsItIs<&MFnField::useMaxDistance>},
    {"per_vertex", AsItIs<&MFnField::perVertex>},
};

// In the order of Maya's numbers, which are not those of an emitter.
constexpr const char* kFieldVolumeWords[] = {"NONE", "CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS"};

constexpr AttrLine kFieldVolumeLines[] = {
    {"volume_exclusion", "volumeExclusion", LineKind::kInt},
    {"volume_offset", "volumeOffset", LineKind::kFloat3},
    {"volume_sweep", "volumeSweep", LineKind::kFloat, ScaleBy::kNothing, {YRT::XField::kFullSweep}},
    {"inner_radius", "sectionRadius", LineKind::kFloat, ScaleBy::kNothing, {0.5f}},
};

struct FieldKind {
    MFn::Type kind;
    const char* chunkName;
    FieldLines lines;
};

// clang-format off
const FieldKind kFieldKinds[] = {
    {MFn::kAir, "AIR_FIELD", {
        {"direction", AsItIs<&MFnAirField::direction>},
        {"speed", TimesMeanScale<&MFnAirField::speed>},
        {"inherit_velocity", AsItIs<&MFnAirField::inheritVelocity>},
        {"inherit_rotation", AsItIs<&MFnAirField::inheritRotation>},
        {"component_only", AsItIs<&MFnAirField::componentOnly>},
        {"spread", AsItIs<&MFnAirField::spread>},
        {"enable_spread", AsItIs<&MFnAirField::enableSpread>}}},
    {MFn::kDrag, "DRAG_FIELD", {
        {"direction", AsItIs<&MFnDragField::direction>},
        {"use_direction", AsItIs<&MFnDragField::useDirection>}}},
    {MFn::kGravity, "GRAVITY_FIELD", {{"direction", AsItIs<&MFnGravityField::direction>}}},
    {MFn::kNewton, "NEWTON_FIELD", {{"min_distance", TimesMeanScale<&MFnNewtonField::minDistance>}}},
    {MFn::kRadial, "RADIAL_FIELD", {{"radial_type", AsItIs<&MFnRadialField::radialType>}}},
    {MFn::kTurbulence, "TURBULENCE_FIELD", {
        {"frequency", AsItIs<&MFnTurbulenceField::frequency>},
        {"phase", WriteTurbulencePhase}}},
    {MFn::kUniform, "UNIFORM_FIELD", {{"direction", AsItIs<&MFnUniformField::direction>}}},
    {MFn::kVortex, "VORTEX_FIELD", {{"axis", AsItIs<&MFnVortexField::axis>}}},
    {MFn::kVolumeAxis, "VOLUME_AXIS_FIELD", {
        {"direction", AsItIs<&MFnVolumeAxisField::direction>},
        {"directional_speed", AsItIs<&MFnVolumeAxisField::directionalSpeed>},
        {"invert_attenuation", AsItIs<&MFnVolumeAxisField::invertAttenuation>},
        {"speed_along_axis", AsItIs<&MFnVolumeAxisField::speedAlongAxis>},
        {"speed_around_axis", AsItIs<&MFnVolumeAxisField::speedAroundAxis>},
        {"speed_away_from_axis", AsItIs<&MFnVolumeAxisField::speedAwayFromAxis>},
        {"speed_away_from_center", AsItIs<&MFnVolumeAxisField::speedAwayFromCenter>},
        {"turbulence", AsItIs<&MFnVolumeAxisField::turbulence>},
        {"turbulence_speed", AsItIs<&MFnVolumeAxisField::turbulenceSpeed>},
        {"turbulence_frequency", AsItIs<&MFnVolumeAxisField::turbulenceFrequency>},
        {"turbulence_offset", AsItIs<&MFnVolumeAxisField::turbulenceOffset>},
        {"detail_turbulence", AsItIs<&MFnVolumeAxisField::detailTurbulence>}}},
};
// clang-format on

bool WriteFieldLines(XFStream& stream, const MObject& field, FieldLines lines) {
    for (const FieldLine& line : lines) YRT_TRY(line.write(stream, line.keyword, field));
    return true;
}

bool WriteFieldCommon(XFStream& stream, const MObject& field) {
    YRT_TRY(WriteTransformBody(stream, field));
    YRT_TRY(WriteFieldLines(stream, field, kCommonFieldLines));
    if (gExportOptions->version < 4) return true;

    int volume = 0;
    YRT_TRY(GetValue(field, "volumeShape", volume));
    stream.WriteLine("volume_shape ", WordOfNumber(kFieldVolumeWords, volume, "NONE"));
    return WriteAttrLines(stream, field, kFieldVolumeLines);
}

}  // namespace

bool WriteField(XFStream& stream, const MObject& field) {
    for (const FieldKind& kind : kFieldKinds) {
        if (kind.kind != field.apiType()) continue;
        return WriteNodeHeader(stream, field, kind.chunkName) && WriteFieldCommon(stream, field) &&
               WriteFieldLines(stream, field, kind.lines) && WriteNodeFooter(stream, field);
    }
    return Check(MStatus(MS::kInvalidParameter));
}

}  // namespace YRTExport
