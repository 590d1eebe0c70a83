#include "exporter/Writers/ShapingDeformers.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnWireDeformer.h>

#include <algorithm>

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/ExportScale.h"
#include "exporter/Writers/GetterLines.h"

namespace YRTExport {
namespace {

// A wrap holds these per influence, in arrays by the influence's index, and the thresholds once.
constexpr AttrLine kWrapShapeLines[] = {
    {.keyword = "dropoff", .attribute = "dr", .fallback = {4}},
    {"smoothness", "smt"},
};
constexpr AttrLine kWrapThresholdLines[] = {
    {"weight_threshold", "wt"},
    {"max_distance", "md"},
};
constexpr AttrLine kWrapSampleLines[] = {
    {.keyword = "influence_type", .attribute = "it", .kind = LineKind::kInt, .fallback = {2}},
    {.keyword = "nurbs_samples", .attribute = "ns", .kind = LineKind::kInt, .fallback = {10}},
};

constexpr AttrLine kJiggleLines[] = {
    {.keyword = "enable", .attribute = "ebl", .kind = LineKind::kInt, .fallback = {1}},
    {"ignore_transform", "it", LineKind::kInt},
    {.keyword = "force_along_normal", .attribute = "fan", .fallback = {1}},
    {.keyword = "force_on_tangent", .attribute = "fot", .fallback = {1}},
    {.keyword = "motion_multiplier", .attribute = "mm", .fallback = {1}},
    {.keyword = "stiffness", .attribute = "sf", .fallback = {0.5f}},
    {.keyword = "damping", .attribute = "dp", .fallback = {0.5f}},
    {.keyword = "jiggle_weight", .attribute = "jw", .fallback = {1}},
    {"direction_bias", "bias"},
};

constexpr AttrLine kSculptLines[] = {
    {"mode", "mo", LineKind::kInt},
    {"inside_mode", "im", LineKind::kInt},
    {.keyword = "maximum_displacement", .attribute = "md", .fallback = {1}},
    {"dropoff_type", "dt", LineKind::kInt},
    {.keyword = "dropoff_distance", .attribute = "dd", .fallback = {1}},
    {"start_position", "sp", LineKind::kFloat3},
};

/// A number of a handle. Its keyword is the attribute's name with underscores.
struct HandleValue {
    const char* attribute;
    ScaleBy scale = ScaleBy::kNothing;
    float fallback = 0;
};

constexpr HandleValue kLowBound{"lowBound", ScaleBy::kY, -1}, kHighBound{"highBound", ScaleBy::kY, 1};
constexpr HandleValue kBendValues[] = {kLowBound, kHighBound, {"curvature"}};
constexpr HandleValue kTwistValues[] = {kLowBound, kHighBound, {"startAngle"}, {"endAngle"}};
constexpr HandleValue kSquashValues[] = {kLowBound,
                                         kHighBound,
                                         {"startSmoothness"},
                                         {"endSmoothness"},
                                         {"maxExpandPos", ScaleBy::kNothing, 0.5f},
                                         {"expand", ScaleBy::kNothing, 1},
                                         {"factor"}};
constexpr HandleValue kFlareValues[] = {kLowBound,
                                        kHighBound,
                                        {"startFlareX", ScaleBy::kX, 1},
                                        {"startFlareZ", ScaleBy::kZ, 1},
                                        {"endFlareX", ScaleBy::kX, 1},
                                        {"endFlareZ", ScaleBy::kZ, 1},
                                        {"curve"}};
constexpr HandleValue kSineValues[] = {
    kLowBound,   kHighBound, {"amplitude", ScaleBy::kX}, {"wavelength", ScaleBy::kY, 2},
    {"dropoff"}, {"offset"}};
constexpr HandleValue kWaveValues[] = {{"maxRadius", ScaleBy::kX, 1},
                                       {"minRadius", ScaleBy::kX},
                                       {"amplitude", ScaleBy::kY},
                                       {"wavelength", ScaleBy::kX, 1},
                                       {"dropoff"},
                                       {"dropoffPosition"},
                                       {"offset"}};

struct HandleLayout {
    MFn::Type kind;
    const char* chunkName;
    std::span<const HandleValue> values;
};

constexpr HandleLayout kHandleLayouts[] = {
    {MFn::kDeformBend, "NONLINEAR_BEND", kBendValues},
    {MFn::kDeformTwist, "NONLINEAR_TWIST", kTwistValues},
    {MFn::kDeformSquash, "NONLINEAR_SQUASH", kSquashValues},
    {MFn::kDeformFlare, "NONLINEAR_FLARE", kFlareValues},
    {MFn::kDeformSine, "NONLINEAR_SINE", kSineValues},
    {MFn::kDeformWave, "NONLINEAR_WAVE", kWaveValues},
};

/// "startFlareX" gives "start_flare_x".
std::string ToUnderscoreName(std::string_view name) {
    std::string result;
    for (const char c : name) {
        const bool isCapital = c >= 'A' && c <= 'Z';
        if (isCapital) result += '_';
        result += isCapital ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

/// The chunk of `node`, in which `writeBody` follows the lines that all deformers have. Only a handle differs
/// from its `deformer`, and may have none.
template <class Body>
bool WriteIfItDeforms(XFStream& stream, const MObject& node, const MObject& deformer, const char* chunkName,
                      Body writeBody) {
    const auto affected = deformer.hasFn(MFn::kGeometryFilt) ? GetAffectedIds(deformer) : std::vector<int>();
    YRT_TRY(affected.has_value());
    if (affected->empty()) {
        ShowWarning("Skipping " + PartialPath(node) + ": it deforms no exported geometry.");
        return true;
    }
    YRT_TRY(WriteNodeHeader(stream, node, chunkName));
    WriteDeformerLines(stream, deformer, *affected);
    writeBody();
    return WriteNodeFooter(stream, node);
}

/// In the order of the wires, and 0 for one that has no base.
std::vector<int> BaseWireIds(const MObject& deformer) {
    std::unordered_map<unsigned, int> idsByIndex;
    for (const MPlug& base : Elements(FindPlug(deformer, "baseWire")))
        idsByIndex[base.logicalIndex()] = GetConnectedId(base, kSources);
    std::vector<int> ids;
    for (const MPlug& wire : Elements(FindPlug(deformer, "deformedWire")))
        ids.push_back(idsByIndex[wire.logicalIndex()]);
    return ids;
}

bool WriteWires(XFStream& stream, MFnWireDeformer& deformer) {
    MStatus status;
    const unsigned count = deformer.numWires(&status);
    YRT_TRY(status);
    stream.WriteLine("num_wires ", count);
    std::vector<int> baseIds = BaseWireIds(deformer.object());
    baseIds.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        const MObject curve = deformer.wire(i, &status);
        YRT_TRY(status);
        stream.WriteIndent() << '\t';
        if (gExportOptions->version >= 4) stream << baseIds[i] << ' ';
        stream << GetSceneNodeTable()->GetId(curve) << ' ' << deformer.wireDropOffDistance(i) << ' '
               << deformer.wireScale(i) << '\n';
    }
    return true;
}

}  // namespace

unsigned WrapInfluenceIndex(const MObject& wrap) {
    const std::vector<MPlug> drivers = Elements(FindPlug(wrap, "driverPoints"));
    return drivers.empty() ? 0 : drivers.front().logicalIndex();
}

bool WriteWrapDeformer(XFStream& stream, const MObject& node) {
    return WriteIfItDeforms(stream, node, node, "WRAP_DEFORMER", [&] {
        const unsigned influence = WrapInfluenceIndex(node);
        WriteElementLines(stream, node, kWrapShapeLines, influence);
        WriteAttrLines(stream, node, kWrapThresholdLines);
        WriteElementLines(stream, node, kWrapSampleLines, influence);
        const std::vector<MPlug> drivers = Elements(FindPlug(node, "driverPoints"));
        stream.WriteInt("driver_geometry", drivers.empty() ? 0 : GetConnectedId(drivers.front()));
    });
}

bool WriteJiggleDeformer(XFStream& stream, const MObject& node) {
    return WriteIfItDeforms(stream, node, node, "JIGGLE_DEFORMER", [&] {
        WriteAttrLines(stream, node, kJiggleLines);
        stream.WriteInt("point_indices", 0);
    });
}

bool WriteSculptDeformer(XFStream& stream, const MObject& node) {
    return WriteIfItDeforms(stream, node, node, "SCULPT_DEFORMER", [&] {
        WriteAttrLines(stream, node, kSculptLines);
        stream.WriteInt("sculpt_object", GetConnectedId(FindPlug(node, "sculptObjectGeometry")));
        stream.WriteInt("start_object", GetConnectedId(FindPlug(node, "startPosition")));
    });
}

bool WriteNonLinearDeformer(XFStream& stream, const MObject& handle) {
    const auto* layout = std::find_if(std::begin(kHandleLayouts), std::end(kHandleLayouts),
                                      [&](const HandleLayout& row) { return row.kind == handle.apiType(); });
    YRT_TRY(layout != std::end(kHandleLayouts));
    MStatus status;
    const MFnDagNode shape(handle, &status);
    YRT_TRY(status);
    const MObject deformer = FirstConnectedNode(FindPlug(handle, "deformerData"), kBothWays);
    return WriteIfItDeforms(stream, handle, deformer, layout->chunkName, [&] {
        stream.WriteInt("handle", GetSceneNodeTable()->GetId(shape.parent(0)));
        const MFloatVector scale = GetExportScale(handle);
        for (const HandleValue& value : layout->values) {
            const std::string keyword = ToUnderscoreName(value.attribute);
            const AttrLine line{
                keyword.c_str(), value.attribute, LineKind::kFloat, value.scale, {value.fallback}};
            WriteAttrLines(stream, handle, {&line, 1}, scale);
        }
    });
}

bool WriteWireDeformer(XFStream& stream, const MObject& node) {
    MStatus status;
    MFnWireDeformer deformer(node, &status);
    YRT_TRY(status);
    MObjectArray shapes;
    YRT_TRY(deformer.getAffectedGeometry(shapes));

    YRT_TRY(WriteNodeHeader(stream, node, "WIRE_DEFORMER"));
    WriteDeformerLines(stream, node, IdsOfCollected(shapes));
    YRT_TRY(WriteGetterLine(stream, "crossing_effect", node, &MFnWireDeformer::crossingEffect));
    YRT_TRY(WriteGetterLine(stream, "local_intensity", node, &MFnWireDeformer::localIntensity));
    YRT_TRY(WriteGetterLine(stream, "rotation", node, &MFnWireDeformer::rotation));
    return WriteWires(stream, deformer) && WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
