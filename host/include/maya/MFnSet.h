#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MSelectionList;

/// An object set or a shading group. A shading group refuses what another one holds.
class MFnSet : public MFnDependencyNode {
    M_FUNCTION_SET(MFnSet, MFn::kSet);

    MStatus addMember(const MDagPath& path, const MObject& component = MObject::kNullObj);
    /// With `flatten`, a set among the members gives its own members.
    MStatus getMembers(MSelectionList& members, bool flatten) const;
};
