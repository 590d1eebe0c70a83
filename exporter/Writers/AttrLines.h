#pragma once

#include <maya/MFloatVector.h>
#include <maya/MPlug.h>

#include <array>
#include <span>

class MObject;

namespace YRTExport {

class XFStream;

/// Which part of a node's export scale a value is multiplied by.
enum class ScaleBy { kNothing, kX, kY, kZ, kAverage, kEachAxis };

/// The factors for the three components of a value. A single number takes the first.
MFloatVector ScaleFactors(ScaleBy by, const MFloatVector& exportScale);

enum class LineKind { kInt, kFloat, kFloat3, kString };

/// A line of a chunk that gives the value of one Maya attribute.
struct AttrLine {
    const char* keyword;  ///< A tab before it sets the line one level deeper.
    const char* attribute;
    LineKind kind = LineKind::kFloat;
    ScaleBy scale = ScaleBy::kNothing;
    /// The library's default. Readers require every line, so this is written, unscaled, when the attribute
    /// cannot be read.
    std::array<float, 3> fallback{};
    int since = 0;  ///< the first format version that has the line
};

/// The word that stands at the value of an enum attribute, or `otherwise`.
inline const char* WordOfNumber(std::span<const char* const> words, int number, const char* otherwise) {
    return number >= 0 && static_cast<std::size_t>(number) < words.size() ? words[number] : otherwise;
}

bool WriteAttrLines(XFStream& stream, const MObject& node, std::span<const AttrLine> lines,
                    const MFloatVector& exportScale = MFloatVector(1, 1, 1));

/// The element at logical `index` of an array attribute; null when it does not exist. Reading it creates
/// none.
MPlug ExistingElement(const MObject& node, const char* attribute, unsigned index);

/// Each line from that element of its array attribute, unscaled; the fallback where the element does not
/// exist.
bool WriteElementLines(XFStream& stream, const MObject& node, std::span<const AttrLine> lines,
                       unsigned index);

}  // namespace YRTExport
