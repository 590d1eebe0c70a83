#pragma once

// What the function sets and iterators of shapes and sets have in common.

#include <maya/MSelectionList.h>

#include <optional>

#include "host/Api/Access.h"
#include "host/Api/Values.h"
#include "host/Nodes/Sets/Sets.h"

namespace host {

/// The matrix from object space to `space`; nothing when they are the same. Throws for an invalid space, and
/// for world space without a path.
std::optional<MMatrix> MatrixToSpace(MSpace::Space space, const MDagPath& path);
std::optional<MMatrix> MatrixToSpace(MSpace::Space space, const MFnBase& functionSet);

/// The name of a uv or colour set; empty for none.
inline std::string_view SetNameOf(const MString* name) { return name ? View(*name) : std::string_view(); }

/// A copy of the component, checked against the shape; the null object stays null.
MObject CheckedComponent(Node& shape, const MObject& component, MFn::Type kind);

SetMember MemberOf(const MDagPath& path, const MObject& component);
std::vector<SetMember> MembersOf(const MSelectionList& list);

}  // namespace host
