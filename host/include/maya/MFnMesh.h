#pragma once

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MStringArray.h>
#include <maya/MVectorArray.h>

class MDGModifier;
class MObjectArray;

/// A polygon mesh. A null or empty set name means the current set. World space needs a path.
class MFnMesh : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnMesh, MFn::kMesh);

    /// Without a parent the mesh gets a transform, and that is what is returned. It has soft edges, the
    /// empty uv set "map1" and no shading group.
    MObject create(int numVertices, int numPolygons, const MFloatPointArray& points,
                   const MIntArray& polygonCounts, const MIntArray& polygonConnects,
                   MObject parent = MObject::kNullObj, MStatus* status = nullptr);

    int numVertices(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;
    int numFaceVertices(MStatus* status = nullptr) const;
    MStatus getVertices(MIntArray& polygonCounts, MIntArray& polygonConnects) const;
    MStatus getPoints(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus getPoints(MFloatPointArray& points, MSpace::Space space = MSpace::kObject) const;

    int numNormals(MStatus* status = nullptr) const;
    MStatus getNormals(MFloatVectorArray& normals, MSpace::Space space = MSpace::kObject) const;
    MStatus getNormalIds(MIntArray& polygonCounts, MIntArray& normalIds) const;
    MStatus setFaceVertexNormals(MVectorArray& normals, MIntArray& faces, MIntArray& vertices,
                                 MSpace::Space space = MSpace::kObject);
    // `vertex` counts in the mesh, not in the face.
    MStatus getFaceVertexNormal(int face, int vertex, MVector& normal,
                                MSpace::Space space = MSpace::kObject) const;
    MStatus getFaceVertexTangent(int face, int vertex, MVector& tangent,
                                 MSpace::Space space = MSpace::kObject, const MString* uvSet = nullptr) const;
    MStatus getFaceVertexBinormal(int face, int vertex, MVector& binormal,
                                  MSpace::Space space = MSpace::kObject,
                                  const MString* uvSet = nullptr) const;

    int numUVSets(MStatus* status = nullptr) const;
    MStatus getUVSetNames(MStringArray& names) const;
    /// `name` becomes the name that the set got.
    MStatus createUVSet(MString& name);
    /// A modifier or a list of instances is refused: the host makes the set at once, for every instance.
    MString createUVSetWithName(const MString& name, MDGModifier* modifier = nullptr,
                                MIntArray* instances = nullptr, MStatus* status = nullptr);
    MStatus renameUVSet(const MString& oldName, const MString& newName);
    int numUVs(MStatus* status = nullptr) const;
    int numUVs(const MString& uvSet, MStatus* status = nullptr) const;
    MStatus getUVs(MFloatArray& us, MFloatArray& vs, const MString* uvSet = nullptr) const;
    /// Fails when there are fewer than the set has.
    MStatus setUVs(const MFloatArray& us, const MFloatArray& vs, const MString* uvSet = nullptr);
    /// A face's count is its number of corners, or 0 when it is not mapped.
    MStatus assignUVs(const MIntArray& uvCounts, const MIntArray& uvIds, const MString* uvSet = nullptr);
    MStatus getAssignedUVs(MIntArray& uvCounts, MIntArray& uvIds, const MString* uvSet = nullptr) const;
    MStatus getAssociatedUVSetTextures(const MString& uvSet, MObjectArray& textures) const;

    int numColorSets(MStatus* status = nullptr) const;
    MStatus getColorSetNames(MStringArray& names) const;
    /// `name` becomes the name that the set got. The first set is the current one.
    MStatus createColorSet(MString& name);
    /// As `createUVSetWithName`.
    MString createColorSetWithName(const MString& name, MDGModifier* modifier = nullptr,
                                   MIntArray* instances = nullptr, MStatus* status = nullptr);
    /// Every instance shares the sets, so each has the same current one.
    MString currentColorSetName(int instance = -1, MStatus* status = nullptr) const;
    MStatus setCurrentColorSetName(const MString& name);
    int numColors(const MString& colorSet, MStatus* status = nullptr) const;
    MStatus getColors(MColorArray& colors, const MString* colorSet = nullptr) const;
    MStatus setColors(const MColorArray& colors, const MString* colorSet = nullptr);
    /// One id for each corner; -1 leaves it without a colour.
    MStatus assignColors(const MIntArray& colorIds, const MString* colorSet = nullptr);

    /// The instance's shading groups, and for each face the position of its group among them, or -1.
    MStatus getConnectedShaders(unsigned int instance, MObjectArray& shadingGroups, MIntArray& indices) const;
};
