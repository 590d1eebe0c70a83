#include "host/Mel/Units.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <cmath>
#include <optional>

#include "host/Graph/Evaluate.h"
#include "host/Mel/Lexer.h"

namespace host::mel {

MTime RequireTime(const Value& value) {
    const std::string* text = value.AsString();
    if (!text) return {value.ToFloat(), MTime::uiUnit()};
    if (const std::optional<Value> number = ParseNumber(*text)) return {number->ToFloat(), MTime::uiUnit()};
    // Digits may belong to the number or to a rate: the number takes as many as it can, so 312fps is 31
    // frames at 2fps.
    std::optional<MTime> longest;
    std::size_t shortestName = text->size();
    for (const auto& [unitName, unit] : kTimeUnits) {
        if (!text->ends_with(unitName) || unitName.size() >= shortestName) continue;
        const std::optional<Value> number = ParseNumber(text->substr(0, text->size() - unitName.size()));
        if (!number) continue;
        longest = MTime(number->ToFloat(), unit);
        shortestName = unitName.size();
    }
    if (longest) return *longest;
    throw Error("Expected a time, found \"" + *text + "\".");
}

MTime UiTime(double seconds) {
    constexpr double kRoundingError = 1e-9;
    const double frames = MTime(seconds, MTime::kSeconds).as(MTime::uiUnit());
    const double whole = std::round(frames);
    return {std::abs(frames - whole) < kRoundingError ? whole : frames, MTime::uiUnit()};
}

double ToUi(const Plug& plug, double internal) {
    switch (plug.attribute->Kind()) {
        case AttributeKind::kAngle: return MAngle::internalToUI(internal);
        case AttributeKind::kDistance: return MDistance::internalToUI(internal);
        case AttributeKind::kTime: return UiTime(internal).value();
        default: return internal;
    }
}

double FromUi(const Plug& plug, double ui) {
    switch (plug.attribute->Kind()) {
        case AttributeKind::kAngle: return MAngle::uiToInternal(ui);
        case AttributeKind::kDistance: return MDistance::uiToInternal(ui);
        case AttributeKind::kTime: return MTime(ui, MTime::uiUnit()).as(MTime::kSeconds);
        default: return ui;
    }
}

Value ReadForUi(const Plug& compound) {
    std::vector<double> numbers;
    for (size_t i = 0; i < compound.ChildCount(); ++i)
        numbers.push_back(ToUi(compound.Child(i), Read<double>(compound.Child(i))));
    return numbers;
}

void WriteFromUi(const Plug& compound, const std::vector<Value>& numbers) {
    for (size_t i = 0; i < numbers.size(); ++i)
        Write(compound.Child(i), FromUi(compound.Child(i), numbers[i].ToFloat()));
}

}  // namespace host::mel
