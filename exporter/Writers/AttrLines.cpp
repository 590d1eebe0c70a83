#include "exporter/Writers/AttrLines.h"

#include "exporter/ExportOptions.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

bool WriteFromAttribute(XFStream& stream, const MObject& node, const AttrLine& line,
                        const MFloatVector& factors) {
    switch (line.kind) {
        case LineKind::kInt: return stream.WriteIntAttr(line.keyword, node, line.attribute);
        case LineKind::kFloat: return stream.WriteFloatAttr(line.keyword, node, line.attribute, factors.x);
        case LineKind::kFloat3: return stream.WriteFloat3Attr(line.keyword, node, line.attribute, &factors);
        case LineKind::kString: return stream.WriteStringAttr(line.keyword, node, line.attribute);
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
        if (!WriteFromAttribute(stream, node, line, ScaleFactors(line.scale, exportScale)))
            WriteFallback(stream, line);
    }
    return stream.Good();
}

}  // namespace YRTExport
