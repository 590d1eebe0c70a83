#pragma once

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MMatrix.h>

/// `M_FUNCTION_SET` for a function set that can also be attached to a path.
#define M_DAG_FUNCTION_SET(Class, Kind)                      \
public:                                                      \
    Class(const MDagPath& path, MStatus* status = nullptr) { \
        Report(AttachPath(path, Kind, #Class), status);      \
    }                                                        \
    M_FUNCTION_SET(Class, Kind)

/// A node of the DAG: its parents, children and paths.
class MFnDagNode : public MFnDependencyNode {
    M_DAG_FUNCTION_SET(MFnDagNode, MFn::kDagNode);

    enum { kNextPos = 0xff };

    using MFnBase::setObject;
    /// The function set of a shape also accepts the path of the shape's transform.
    MStatus setObject(const MDagPath& path) { return AttachPath(path, type(), className()); }

    /// A shape without a parent gets a transform, and that is what is returned.
    MObject create(const MString& type, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    MObject create(const MString& type, const MString& name, const MObject& parent = MObject::kNullObj,
                   MStatus* status = nullptr);

    unsigned int parentCount(MStatus* status = nullptr) const;
    MObject parent(unsigned int index, MStatus* status = nullptr) const;
    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;
    MStatus addChild(MObject& child, unsigned int index = kNextPos, bool keepExistingParents = false);

    /// The path that it is attached to, else the first path to the node.
    MStatus getPath(MDagPath& path) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    bool isIntermediateObject(MStatus* status = nullptr) const;
    MStatus setIntermediateObject(bool intermediate);
    /// With the node's own transformation applied, but not those above it.
    MBoundingBox boundingBox(MStatus* status = nullptr) const;

protected:
    MStatus AttachPath(const MDagPath& path, MFn::Type kind, const char* name);
};
