#pragma once

#include "host/Mel/Command.h"
#include "host/Nodes/Deformers/Deformer.h"

// What the commands that make deformers have in common.
namespace host::mel {

inline constexpr Flag kGeometryFlag{"g", "geometry", "s", Flag::kRepeatable | Flag::kQueryable};
inline constexpr Flag kFrontOfChainFlag{"foc", "frontOfChain"};

/// The shapes or points that the command names, or else the selected ones. Throws if there are none.
std::vector<SetMember> GeometryOf(const Call& call);
/// Makes a deformer as -name and -frontOfChain ask.
Node& MakeDeformer(const Call& call, std::string_view type, const std::vector<SetMember>& geometry);
/// The one object of an edit or a query, which must be of that kind.
Node& NamedDeformer(const Call& call, MFn::Type kind);
/// The whole of "-edit -geometry shape ... deformer", which adds geometry.
Value EditGeometry(const Call& call, MFn::Type kind);
/// The names of the shapes that it deforms, which "-query -geometry" gives.
Value GeometryNamesOf(Node& deformer);
/// The whole of a query of a deformer whose only queryable flag is -geometry.
Value QueryGeometry(const Call& call, MFn::Type kind);

}  // namespace host::mel
