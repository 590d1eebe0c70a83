#pragma once

#include <maya/MDagPath.h>
#include <maya/MPointArray.h>

/// Walks the points of a shape: vertices, control vertices, lattice points or particles. A periodic direction
/// of a curve or surface has one point per span: the CVs bound to its first ones are left out. World space
/// needs a path.
class MItGeometry {
public:
    // As in Maya, the object and the component are taken by non-constant reference.
    MItGeometry(MObject& shape, MStatus* status = nullptr);
    MItGeometry(const MDagPath& path, MStatus* status = nullptr);
    MItGeometry(const MDagPath& path, MObject& component, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    int count(MStatus* status = nullptr) const;
    int index(MStatus* status = nullptr) const;

    MPoint position(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MStatus setPosition(const MPoint& point, MSpace::Space space = MSpace::kObject);
    MStatus allPositions(MPointArray& points, MSpace::Space space = MSpace::kObject) const;

private:
    void Start(const MDagPath& path, const MObject& component, MStatus* status);
    int Count() const;
    int IndexAt(int position) const;

    MObject shape_;
    MDagPath path_;
    MObject points_;  // Null for all of them.
    int position_ = 0;
};
