// Reading and setting plugs, in UI units.

#include "host/App/Settings.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Nodes/AnimCurve.h"

namespace host::mel {
namespace {

constexpr int kMostElements = 1 << 24;
constexpr size_t kMatrixSide = 4;

/// How many values each -type of setAttr takes.
constexpr Word<size_t> kSettableTypes[] = {
    {"string", 1}, {"matrix", 16}, {"short2", 2}, {"short3", 3},  {"long2", 2},
    {"long3", 3},  {"float2", 2},  {"float3", 3}, {"double2", 2}, {"double3", 3},
};

/// The plugs that hold the numbers of a number, a tuple or an array of either.
std::vector<Plug> NumberPlugs(const Plug& plug) {
    std::vector<Plug> numbers;
    if (plug.IsArray()) {
        for (const int index : plug.Elements()) {
            for (const Plug& number : NumberPlugs(plug.Element(index))) numbers.push_back(number);
        }
    } else if (plug.attribute->IsNumberTuple()) {
        for (size_t i = 0; i < plug.ChildCount(); ++i) numbers.push_back(plug.Child(i));
    } else if (plug.attribute->IsNumber()) {
        numbers.push_back(plug);
    } else {
        throw Error("The attribute " + plug.Name() + " does not hold numbers.");
    }
    return numbers;
}

Value DataForMel(const Plug& plug, double time) {
    const host::Value value = Evaluate(plug, time);
    if (const std::string* text = value.As<StringData>()) return *text;
    if (const std::vector<double>* numbers = value.As<NumericData>()) return *numbers;
    if (const MMatrix* matrix = value.As<MatrixData>()) {
        std::vector<double> numbers;
        for (const auto& row : matrix->matrix) numbers.insert(numbers.end(), std::begin(row), std::end(row));
        return numbers;
    }
    if (!value.data) return {};
    throw Error("The data of " + plug.Name() + " cannot be shown in MEL.");
}

Value GetAttribute(const Call& call) {
    const Plug plug = PlugNamed(call.Object(0));
    if (call.Has("size")) return plug.IsArray() ? static_cast<int>(plug.Elements().size()) : 1;
    if (call.Has("multiIndices")) return plug.Elements();
    if (call.Has("keyable")) return plug.attribute->row.keyable;
    if (call.Has("lock")) return IsLocked(plug);

    const double time = call.Has("time") ? RequireTime(call.Get("time")).as(MTime::kSeconds) : CurrentTime();
    if (!plug.attribute->IsNumber() && !plug.attribute->IsNumberTuple()) return DataForMel(plug, time);
    const std::vector<Plug> parts = NumberPlugs(plug);
    const bool whole = !parts.empty() && parts.front().attribute->Kind() < AttributeKind::kFloat;
    Value numbers = Value::Zero(whole ? Type::kIntArray : Type::kFloatArray);
    for (const Plug& part : parts) {
        numbers.Elements().push_back(whole ? Value(Read<int>(part, time))
                                           : Value(ToUi(part, ReadNumber(part, time))));
    }
    return plug.IsArray() || plug.IsCompound() ? numbers : numbers.Elements().front();
}

/// Unlike the API, MEL sets no plug that anything but an animation curve drives.
void CheckSettable(const Plug& plug) {
    CheckUnlocked(plug, "modified");
    if (Driver(plug) && !CurveOf(plug)) {
        throw Error("The attribute " + plug.Name() + " is connected and cannot be modified.");
    }
}

void CheckValueCount(size_t expected, size_t found) {
    if (expected == found) return;
    throw Error("Expected " + std::to_string(expected) + " value(s), found " + std::to_string(found) + ".");
}

void AutoKey(const Plug& plug, double number) {
    Node* curve = ThePreferences().autoKeyframe ? CurveOf(plug) : nullptr;
    if (curve && IsTimeDriven(*curve)) curve->EditBulk<AnimCurve>().SetKey({CurrentTime(), number});
}

void SetNumbers(const Plug& plug, std::span<const Value> values) {
    if (plug.IsArray()) throw Error("The attribute " + plug.Name() + " needs an index.");
    const std::vector<Plug> parts = NumberPlugs(plug);
    CheckValueCount(parts.size(), values.size());
    std::vector<double> numbers;
    for (size_t i = 0; i < parts.size(); ++i) {
        CheckSettable(parts[i]);
        numbers.push_back(FromUi(parts[i], RequireFloat(values[i])));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        AutoKey(parts[i], numbers[i]);
        Write(parts[i], numbers[i]);
    }
}

void SetTyped(const Plug& plug, const std::string& type, std::span<const Value> values) {
    CheckValueCount(MeaningOf(kSettableTypes, type), values.size());
    CheckSettable(plug);
    if (type == "string") return Write(plug, values[0].ToString());
    if (type != "matrix") return SetNumbers(plug, values);
    MMatrix matrix;
    for (size_t i = 0; i < values.size(); ++i)
        matrix.matrix[i / kMatrixSide][i % kMatrixSide] = RequireFloat(values[i]);
    Write(plug, matrix);
}

/// A size only says how much room an array will need: Maya's reference calls it a hint, and the elements come
/// to exist only when they are set or connected.
void CheckSizeHint(const Plug& array, int count) {
    if (!array.IsArray()) throw Error("The attribute " + array.Name() + " is not an array.");
    if (count < 0 || count > kMostElements) throw Error("Invalid size " + std::to_string(count) + ".");
}

/// The whole array, even where `PlugNamed` would pick the element of an instance.
Plug ArrayNamed(const std::string& name) {
    const Plug plug = PlugNamed(name);
    return plug.IsElement() && !name.ends_with(']') ? plug.Array() : plug;
}

/// With -lock and no values, only the lock changes. With values too, the plug is unlocked before they are
/// set or locked after.
Value SetAttribute(const Call& call) {
    const std::span<const Value> values = std::span(call.Objects()).subspan(1);
    const bool locks = call.Has("lock") && call.Get("lock").ToBool();
    if (call.Has("lock") && !locks) SetLocked(ArrayNamed(call.Object(0)), false);
    if (call.Has("lock") && values.empty() && !call.Has("size")) {
        if (locks) SetLocked(ArrayNamed(call.Object(0)), true);
        return {};
    }
    if (call.Has("size")) {
        CheckValueCount(0, values.size());
        CheckSizeHint(ArrayNamed(call.Object(0)), call.Get("size").ToInt());
    } else if (call.Has("type")) {
        SetTyped(PlugNamed(call.Object(0)), call.String("type"), values);
    } else {
        SetNumbers(PlugNamed(call.Object(0)), values);
    }
    if (locks) SetLocked(ArrayNamed(call.Object(0)), true);
    return {};
}

const CommandFamily kAttributeCommands{
    {"getAttr",
     GetAttribute,
     {1, 1},
     {{"t", "time", "t"}, {"s", "size"}, {"mi", "multiIndices"}, {"k", "keyable"}, {"l", "lock"}}},
    {"setAttr", SetAttribute, {1, kMany}, {{"typ", "type", "s"}, {"s", "size", "i"}, {"l", "lock", "b"}}},
};

}  // namespace
}  // namespace host::mel
