#pragma once

#include <maya/MDagPath.h>
#include <maya/MIntArray.h>

/// Walks the faces of a mesh. `corner` counts within the current face; a null set name means the current set.
/// Maya declares most questions to this iterator as non-constant, and so does the host.
class MItMeshPolygon {
public:
    MItMeshPolygon(const MObject& mesh, MStatus* status = nullptr);
    MItMeshPolygon(const MDagPath& path, MObject& component = MObject::kNullObj, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr);
    MStatus next();
    unsigned int index(MStatus* status = nullptr);
    MStatus setIndex(int index, int& previousIndex);
    /// The current face as a component.
    MObject polygon(MStatus* status = nullptr);

    unsigned int polygonVertexCount(MStatus* status = nullptr);
    unsigned int vertexIndex(int corner, MStatus* status = nullptr);
    unsigned int normalIndex(int corner, MStatus* status = nullptr) const;
    /// Fails for a corner that is not mapped.
    MStatus getUVIndex(int corner, int& index, const MString* uvSet = nullptr);
    /// Gives -1 for a corner without a colour.
    MStatus getColorIndex(int corner, int& index, const MString* colorSet = nullptr);
    MStatus getColorIndices(MIntArray& indices, const MString* colorSet = nullptr);

private:
    struct Face;

    int Count() const;
    Face Current() const;

    MObject mesh_;
    MObject faces_;  // Null for all of them.
    int position_ = 0;
};
