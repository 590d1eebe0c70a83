#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MSelectionList;

/// An object set or a shading group. A shading group refuses what another one holds.
class MFnSet : public MFnDependencyNode {
    M_FUNCTION_SET(MFnSet, MFn::kSet);

    enum Restriction { kNone, kRenderableOnly = 5 };

    /// `kRenderableOnly` makes a shading group.
    MObject create(const MSelectionList& members, Restriction restriction = kNone, MStatus* status = nullptr);

    MStatus addMember(const MObject& node);
    MStatus addMember(const MDagPath& path, const MObject& component = MObject::kNullObj);
    MStatus addMembers(const MSelectionList& members);
    MStatus removeMember(const MDagPath& path, const MObject& component = MObject::kNullObj);
    bool isMember(const MObject& node, MStatus* status = nullptr) const;
    bool isMember(const MDagPath& path, const MObject& component = MObject::kNullObj,
                  MStatus* status = nullptr) const;
    /// With `flatten`, a set among the members gives its own members.
    MStatus getMembers(MSelectionList& members, bool flatten) const;

    MString annotation(MStatus* status = nullptr) const;
    MStatus setAnnotation(const MString& annotation);
};
