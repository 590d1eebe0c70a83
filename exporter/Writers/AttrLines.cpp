#include "exporter/Writers/AttrLines.h"

#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

bool WriteFromPlug(XFStream& stream, const MPlug& plug, const AttrLine& line, const MFloatVector& factors) {
    switch (line.kind) {
        case LineKind::kInt: return stream.WriteIntPlug(line.keyword, plug);
        case LineKind::kFloat: return stream.WriteFloatPlug(line.keyword, plug, factors.x);
        case LineKind::kFloat3: return stream.WriteFloat3Plug(line.keyword, plug, &factors);
        case LineKind::kString: return stream.WriteStringPlug(line.keyword, plug);
    }
    return false;
}

bool WriteFallback(XFStream& stream, const AttrLine& line) {
    const auto [x, y, z] = line.fallback;
    switch (line.kind) {
        case LineKind::kInt: return stream.WriteInt(line.keyword, static_cast<int>(x));
        case LineKind::kFloat: return stream.WriteFloat(line.keyword, x);
        case LineKind::kFloat3: return stream.WriteFloat3(line.keyword, x, y, z);
        case LineKind::kString: return stream.WriteString(line.keyword, "");
    }
    return false;
}

}  // namespace

MFloatVector ScaleFactors(ScaleBy by, const MFloatVector& exportScale) {
    const auto uniform = [](float factor) { return MFloatVector(factor, factor, factor); };
    switch (by) {
        case ScaleBy::kX: return uniform(exportScale.x);
        case ScaleBy::kY: return uniform(exportScale.y);
        case ScaleBy::kZ: return uniform(exportScale.z);
        case ScaleBy::kAverage: return uniform((exportScale.x + exportScale.y + exportScale.z) / 3);
        case ScaleBy::kEachAxis: return exportScale;
        case ScaleBy::kNothing: break;
    }
    return uniform(1);
}

bool WriteAttrLines(XFStream& stream, const MObject& node, std::span<const AttrLine> lines,
                    const MFloatVector& exportScale) {
    for (const AttrLine& line : lines) {
        if (gExportOptions->version < line.since) continue;
        if (!WriteFromPlug(stream, FindPlug(node, line.attribute), line,
                           ScaleFactors(line.scale, exportScale)))
            WriteFallback(stream, line);
    }
    return stream.Good();
}

MPlug ExistingElement(const MObject& node, const char* attribute, unsigned index) {
    for (const MPlug& element : Elements(FindPlug(node, attribute))) {
        if (element.logicalIndex() == index) return element;
    }
    return {};
}

bool WriteElementLines(XFStream& stream, const MObject& node, std::span<const AttrLine> lines,
                       unsigned index) {
    for (const AttrLine& line : lines) {
        if (gExportOptions->version < line.since) continue;
        if (!WriteFromPlug(stream, ExistingElement(node, line.attribute, index), line, MFloatVector(1, 1, 1)))
            WriteFallback(stream, line);
    }
    return stream.Good();
}

}  // namespace YRTExport
