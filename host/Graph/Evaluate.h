#pragma once

#include <maya/MColor.h>
#include <maya/MFloatVector.h>
#include <maya/MPoint.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <type_traits>

#include "host/Graph/Node.h"
#include "host/Graph/Scene.h"

namespace host {

/// The value of a plug at a time in seconds: from its driver, else from its compute function, else as
/// set, else its default. A compound of numbers gives `NumericData`. Throws for a whole array, a message
/// and any other compound. Chains may be of any length; a cycle ends at the stored value.
Value Evaluate(const Plug& plug, double time = CurrentTime());
/// The value as set, or the default.
Value StoredValue(const Plug& plug);
/// Whether a value has been set, so that the default no longer counts.
inline bool IsSet(const Plug& plug) { return plug.node->plugs.values.contains(plug.Key()); }
/// Throws when the plug cannot be written, is locked or holds another kind of value.
void SetValue(const Plug& plug, Value value);

/// Whether the plug, or a compound or array that holds it, is locked against changes of value and of
/// incoming connections.
bool IsLocked(const Plug& plug);
void SetLocked(const Plug& plug, bool locked);
/// Throws when the plug is locked, saying what was refused: "modified", "connected".
void CheckUnlocked(const Plug& plug, const std::string& refused);

double ReadNumber(const Plug& plug, double time);
/// The nearest `int`.
int RoundToInt(double number);
std::string ReadText(const Plug& plug, double time);
MMatrix ReadMatrix(const Plug& plug, double time);
std::array<double, 3> ReadTriple(const Plug& plug, double time);
void WriteTriple(const Plug& plug, double x, double y, double z);

/// `Evaluate` as a number, an enum, a text, a matrix, or a vector, point or colour of three children.
template <class T>
T Read(const Plug& plug, double time = CurrentTime()) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadNumber(plug, time) != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ReadNumber(plug, time));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(RoundToInt(ReadNumber(plug, time)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadText(plug, time);
    } else if constexpr (std::is_same_v<T, MString>) {
        return T(ReadText(plug, time).c_str());
    } else if constexpr (std::is_same_v<T, MMatrix>) {
        return ReadMatrix(plug, time);
    } else if constexpr (std::is_same_v<T, MColor> || std::is_same_v<T, MFloatVector>) {
        const auto [x, y, z] = ReadTriple(plug, time);
        return T(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    } else {
        const auto [x, y, z] = ReadTriple(plug, time);
        return T(x, y, z);
    }
}

/// `SetValue` for the same types.
template <class T>
void Write(const Plug& plug, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        SetValue(plug, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, MString>) {
        SetValue(plug, std::string(value.asChar()));
    } else if constexpr (std::is_constructible_v<std::string, T>) {
        SetValue(plug, std::string(value));
    } else if constexpr (std::is_same_v<T, MMatrix>) {
        SetValue(plug, value);
    } else if constexpr (std::is_same_v<T, MColor>) {
        WriteTriple(plug, value.r, value.g, value.b);
    } else {
        WriteTriple(plug, value.x, value.y, value.z);
    }
}

}  // namespace host
