#include "exporter/Writers/AttrLines.h"

#include <algorithm>

#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

void WriteAttrLine(XFStream& stream, const MPlug& plug, const AttrLine& line, const MFloatVector& factors) {
    const MFloatVector fallback(line.fallback[0], line.fallback[1], line.fallback[2]);
    switch (line.kind) {
        case LineKind::kInt:
            stream.WriteLine(line.lead, ReadValue<int>(plug).value_or(static_cast<int>(fallback.x)));
            break;
        case LineKind::kFloat: {
            const auto value = ReadValue<float>(plug);
            stream.WriteLine(line.lead, value ? *value * factors.x : fallback.x);
            break;
        }
        case LineKind::kFloat3: {
            const auto v = ReadValue<MFloatVector>(plug);
            stream.WriteLine(
                line.lead, v ? MFloatVector(v->x * factors.x, v->y * factors.y, v->z * factors.z) : fallback);
            break;
        }
        case LineKind::kString: {
            // Readers know no escapes here, and look for the closing quote on this line.
            std::string text = ReadValue<MString>(plug).value_or(MString()).asChar();
            std::replace(text.begin(), text.end(), '\n', ' ');
            stream.WriteLine(line.lead, '"', text, '"');
            break;
        }
    }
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
        if (gExportOptions->version >= line.since)
            WriteAttrLine(stream, FindPlug(node, line.attribute), line,
                          ScaleFactors(line.scale, exportScale));
    }
    return stream.Good();
}

}  // namespace YRTExport
