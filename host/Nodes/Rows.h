#pragma once

#include "host/Graph/NodeType.h"

/// Short ways to write the attributes of a node type: long name, short name, default. Defaults are in
/// radians, centimetres and seconds.
namespace host::attr {

using Kind = AttributeKind;
using Name = const std::string&;
using Triple = const double (&)[3];

AttributeRow Bool(Name name, Name brief, bool initial = false);
AttributeRow Short(Name name, Name brief, int initial = 0);
AttributeRow Int(Name name, Name brief, int initial = 0);
AttributeRow Enum(Name name, Name brief, int initial = 0);
AttributeRow Float(Name name, Name brief, double initial = 0);
AttributeRow Double(Name name, Name brief, double initial = 0);
AttributeRow Angle(Name name, Name brief, double initial = 0);
AttributeRow Distance(Name name, Name brief, double initial = 0);
AttributeRow Time(Name name, Name brief, double initial = 0);
AttributeRow Number(Kind kind, Name name, Name brief, double initial = 0);

AttributeRow String(Name name, Name brief, Name initial = {});
AttributeRow Matrix(Name name, Name brief);
AttributeRow Message(Name name, Name brief);
/// Holds data of one type, or of any.
AttributeRow Typed(Name name, Name brief, MFn::Type dataType = MFn::kInvalid);
AttributeRow Compound(Name name, Name brief, std::vector<AttributeRow> children);

/// Three children: "translate", "t" has "translateX", "tx" and so on.
AttributeRow Xyz(Kind kind, Name name, Name brief, Triple initial = {0, 0, 0});
/// Three float children: "color", "c" has "colorR", "cr" and so on.
AttributeRow Color(Name name, Name brief, Triple initial = {0, 0, 0});

/// The children of each entry of a ramp.
enum RampChild { kRampPosition, kRampValue, kRampInterpolation, kRampChildCount };
AttributeRow ColorRamp(Name name, Name brief);
AttributeRow CurveRamp(Name name, Name brief);

}  // namespace host::attr
