#pragma once

// The library's values as Maya takes them, and the rows that carry plain ones to plugs.

#include <YRT/Math/Quat.h>
#include <YRT/Math/Rgba.h>
#include <YRT/Math/Vec.h>
#include <maya/MColor.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MQuaternion.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <variant>

#include "importer/Status.h"

namespace YRT::Importer {

inline MVector ToVector(const XVec3& v) { return {v.x, v.y, v.z}; }
inline MPoint ToPoint(const XVec3& v) { return {v.x, v.y, v.z, 1.0}; }
inline MQuaternion ToQuaternion(const XQuat& q) { return {q.x, q.y, q.z, q.w}; }
inline MColor ToColor(const XRgba& c) { return {c.r, c.g, c.b, c.a}; }

/// Sets the children of a compound plug in their order. Shows no failure.
template <class Number>
MStatus SetChildValues(const MPlug& plug, std::initializer_list<Number> numbers) {
    unsigned index = 0;
    for (const Number number : numbers) {
        MStatus status;
        MPlug child = plug.child(index++, &status);
        IMPORT_TRY(status);
        IMPORT_TRY(child.setValue(number));
    }
    return MS::kSuccess;
}

/// In Maya's internal units. A vector, or a colour less its alpha, goes to the three children of its plug.
using PlugValue = std::variant<bool, int, double, MString, XVec3, XRgba>;

/// Shows its failure.
MStatus SetPlugValue(const MFnDependencyNode& target, const MString& attribute, const PlugValue& value);

/// One plain value of a `Node`: `{"sizeX", From<&XVolumeBox::GetXSize>}`, or a lambda that gives a PlugValue.
template <class Node>
struct ValueRow {
    const char* attribute;
    PlugValue (*get)(const Node&);
};

template <auto Getter, class Node>
PlugValue From(const Node& node) {
    const auto value = std::invoke(Getter, node);
    using Value = std::remove_const_t<decltype(value)>;
    if constexpr (std::is_enum_v<Value> || (std::is_integral_v<Value> && !std::is_same_v<Value, bool>)) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// Sets the rows in order. The first failure is shown, and ends it.
template <class Node, class Rows>
MStatus ApplyValues(const MFnDependencyNode& target, const Node& node, const Rows& rows) {
    for (const auto& row : rows) IMPORT_TRY(SetPlugValue(target, row.attribute, row.get(node)));
    return MS::kSuccess;
}

}  // namespace YRT::Importer
