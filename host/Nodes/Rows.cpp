#include "host/Nodes/Rows.h"

namespace host::attr {
namespace {

AttributeRow Lettered(Kind kind, Name name, Name brief, Triple initial, const char* upper,
                      const char* lower) {
    const auto child = [&](int i) {
        return Number(kind, name + upper[i], brief.empty() ? brief : brief + lower[i], initial[i]);
    };
    std::vector<AttributeRow> children{child(0), child(1), child(2)};
    return Compound(name, brief, std::move(children));
}

AttributeRow RampOf(Name name, Name brief, AttributeRow value) {
    return Compound(name, brief,
                    {Float(name + "_Position", brief + "p"), std::move(value),
                     Enum(name + "_Interp", brief + "i")})
        .Array();
}

}  // namespace

AttributeRow Number(Kind kind, Name name, Name brief, double initial) { return {name, brief, kind, initial}; }
AttributeRow Bool(Name name, Name brief, bool initial) { return Number(Kind::kBool, name, brief, initial); }
AttributeRow Short(Name name, Name brief, int initial) { return Number(Kind::kShort, name, brief, initial); }
AttributeRow Int(Name name, Name brief, int initial) { return Number(Kind::kInt, name, brief, initial); }
AttributeRow Enum(Name name, Name brief, int initial) { return Number(Kind::kEnum, name, brief, initial); }
AttributeRow Float(Name name, Name brief, double initial) {
    return Number(Kind::kFloat, name, brief, initial);
}
AttributeRow Double(Name name, Name brief, double initial) {
    return Number(Kind::kDouble, name, brief, initial);
}
AttributeRow Angle(Name name, Name brief, double initial) {
    return Number(Kind::kAngle, name, brief, initial);
}
AttributeRow Distance(Name name, Name brief, double initial) {
    return Number(Kind::kDistance, name, brief, initial);
}
AttributeRow Time(Name name, Name brief, double initial) { return Number(Kind::kTime, name, brief, initial); }

AttributeRow String(Name name, Name brief, Name initial) { return {name, brief, Kind::kString, initial}; }
AttributeRow Matrix(Name name, Name brief) { return {name, brief, Kind::kMatrix, MMatrix()}; }
AttributeRow Message(Name name, Name brief) { return {name, brief, Kind::kMessage}; }
AttributeRow Typed(Name name, Name brief, MFn::Type dataType) {
    return {name, brief, Kind::kData, {}, {}, dataType};
}

AttributeRow Compound(Name name, Name brief, std::vector<AttributeRow> children) {
    return {name, brief, Kind::kCompound, {}, std::move(children)};
}

AttributeRow Xyz(Kind kind, Name name, Name brief, Triple initial) {
    return Lettered(kind, name, brief, initial, "XYZ", "xyz");
}

AttributeRow Color(Name name, Name brief, Triple initial) {
    return Lettered(Kind::kFloat, name, brief, initial, "RGB", "rgb");
}

AttributeRow ColorRamp(Name name, Name brief) {
    return RampOf(name, brief, Color(name + "_Color", brief + "c"));
}

AttributeRow CurveRamp(Name name, Name brief) {
    return RampOf(name, brief, Float(name + "_FloatValue", brief + "fv"));
}

}  // namespace host::attr
