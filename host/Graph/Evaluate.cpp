#include "host/Graph/Evaluate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/RunCompute.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

[[noreturn]] void ThrowNotHeld(const Plug& plug, const std::string& what) {
    throw Error(plug.Name() + " does not hold " + what, MStatus::kFailure);
}

bool HoldsValue(const Plug& plug) {
    if (plug.IsArray() || !plug.IsResolved()) return false;
    return plug.IsCompound() ? plug.attribute->IsNumberTuple()
                             : plug.attribute->Kind() != AttributeKind::kMessage;
}

/// The nearest number that the attribute can hold.
double Coerce(const Attribute& attribute, double number) {
    switch (attribute.Kind()) {
        case AttributeKind::kBool: return number != 0;
        case AttributeKind::kShort:
        case AttributeKind::kEnum: return std::clamp<int>(RoundToInt(number), INT16_MIN, INT16_MAX);
        case AttributeKind::kInt: return RoundToInt(number);
        case AttributeKind::kFloat: return static_cast<float>(number);
        default: return number;
    }
}

Value EvaluateUndriven(const Plug& plug, double time) {
    if (plug.IsCompound()) {
        std::vector<double> numbers;
        for (size_t i = 0; i < plug.ChildCount(); ++i)
            numbers.push_back(Evaluate(plug.Child(i), time).number);
        return std::make_shared<NumericData>(std::move(numbers));
    }
    Value value = plug.attribute->row.compute ? RunCompute(plug, time) : StoredValue(plug);
    value.number = Coerce(*plug.attribute, value.number);
    return value;
}

bool IsOverridden(const Plug& plug, const Plug& driver, double driverValue, double time) {
    const auto& overrides = plug.node->plugs.overrides;
    if (overrides.empty() || time != CurrentTime()) return false;
    const auto found = overrides.find(plug.Key());
    if (found == overrides.end()) return false;
    const Override& set = found->second;
    return set.timeChanges == State().timeChanges && set.driverValue == driverValue &&
           (driver.node == plug.node || set.driverRevision == driver.node->plugs.revision);
}

/// Remembers what the driver gives now, so that `IsOverridden` can tell when that changes.
void OverrideDriver(const Plug& plug, const Plug& driver) {
    auto& overrides = plug.node->plugs.overrides;
    overrides.erase(plug.Key());
    overrides[plug.Key()] = {Evaluate(plug).number, driver.node->plugs.revision, State().timeChanges};
}

bool Accepts(const Attribute& attribute, const Value& value) {
    if (attribute.IsNumber()) return !value.data;
    return value.data && (attribute.DataType() == MFn::kInvalid || value.data->HasFn(attribute.DataType()));
}

void CheckTriple(const Plug& plug) {
    if (plug.ChildCount() != 3) ThrowNotHeld(plug, "three numbers");
}

}  // namespace

Value Evaluate(const Plug& plug, double time) {
    Plug origin = plug.ForInstance(0);
    if (!HoldsValue(origin)) ThrowNotHeld(plug, "a single value");

    std::vector<Plug> driven;
    while (!origin.IsCompound()) {
        const Plug driver = Driver(origin);
        if (!driver || !HoldsValue(driver)) break;
        // A cycle must come back to the plug at the last power of two.
        if (!driven.empty() && driver == driven[std::bit_floor(driven.size()) - 1]) break;
        driven.push_back(origin);
        origin = driver;
    }

    Value value = EvaluateUndriven(origin, time);
    for (; !driven.empty(); driven.pop_back()) {
        const Plug& next = driven.back();
        value.number = Coerce(*next.attribute, value.number);
        if (IsOverridden(next, origin, value.number, time)) value = StoredValue(next);
        origin = next;
    }
    return value;
}

Value StoredValue(const Plug& plug) {
    const auto& values = plug.node->plugs.values;
    const auto found = values.find(plug.Key());
    return found == values.end() ? plug.attribute->row.initial : found->second;
}

void SetValue(const Plug& plug, Value value) {
    const Attribute& attribute = *plug.attribute;
    if (!attribute.row.writable) throw Error(plug.Name() + " cannot be written", MStatus::kFailure);
    if (!HoldsValue(plug)) ThrowNotHeld(plug, "a single value");
    CheckUnlocked(plug, "modified");
    if (plug.IsCompound()) {
        const auto* numbers = value.As<NumericData>();
        if (!numbers || numbers->size() != plug.ChildCount()) ThrowNotHeld(plug, "a value of this type");
        for (size_t i = 0; i < numbers->size(); ++i) SetValue(plug.Child(i), (*numbers)[i]);
        return;
    }
    if (!Accepts(attribute, value)) ThrowNotHeld(plug, "a value of this type");

    if (const Plug driver = Driver(plug); driver && attribute.IsNumber()) OverrideDriver(plug, driver);
    value.number = Coerce(attribute, value.number);
    plug.Materialize();
    plug.node->plugs.values.insert_or_assign(plug.Key(), std::move(value));
    plug.node->Touch();
}

bool IsLocked(const Plug& plug) {
    if (plug.node->plugs.locked.contains(plug.Key())) return true;
    if (plug.IsElement()) return IsLocked(plug.Array());
    return plug.attribute->Parent() && IsLocked(plug.Parent());
}

void SetLocked(const Plug& plug, bool locked) {
    if (locked) {
        plug.node->plugs.locked.insert(plug.Key());
    } else {
        plug.node->plugs.locked.erase(plug.Key());
    }
}

void CheckUnlocked(const Plug& plug, const std::string& refused) {
    if (IsLocked(plug))
        throw Error("The attribute '" + plug.Name() + "' is locked and cannot be " + refused + ".",
                    MStatus::kFailure);
}

int RoundToInt(double number) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(std::round(number), Limits::min(), Limits::max()));
}

double ReadNumber(const Plug& plug, double time) {
    if (!plug.attribute->IsNumber()) ThrowNotHeld(plug, "a number");
    return Evaluate(plug, time).number;
}

std::string ReadText(const Plug& plug, double time) {
    const Value value = Evaluate(plug, time);
    if (!value.As<StringData>()) ThrowNotHeld(plug, "a string");
    return *value.As<StringData>();
}

MMatrix ReadMatrix(const Plug& plug, double time) {
    const Value value = Evaluate(plug, time);
    if (!value.As<MatrixData>()) ThrowNotHeld(plug, "a matrix");
    return *value.As<MatrixData>();
}

std::array<double, 3> ReadTriple(const Plug& plug, double time) {
    CheckTriple(plug);
    return {ReadNumber(plug.Child(0), time), ReadNumber(plug.Child(1), time),
            ReadNumber(plug.Child(2), time)};
}

void WriteTriple(const Plug& plug, double x, double y, double z) {
    CheckTriple(plug);
    SetValue(plug.Child(0), x);
    SetValue(plug.Child(1), y);
    SetValue(plug.Child(2), z);
}

}  // namespace host
