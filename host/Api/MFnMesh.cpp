// Creation, points, normals and shading. The uv and colour sets are in MFnMeshSets.cpp.

#include <maya/MFnMesh.h>
#include <maya/MObjectArray.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Api/Values.h"
#include "host/Nodes/Mesh/MeshNode.h"

using namespace host;

namespace {

MObject CreateMesh(MFnMesh& functionSet, int numVertices, int numPolygons, const MFloatPointArray& points,
                   const MIntArray& polygonCounts, const MIntArray& polygonConnects, const MObject& parent) {
    if (MInt64(points.length()) != numVertices || MInt64(polygonCounts.length()) != numPolygons) {
        throw Error("The counts differ from the lengths of the arrays");
    }
    std::optional<PolyMesh> mesh = PolyMesh::Make({Items(points).begin(), Items(points).end()},
                                                  Items(polygonCounts), Items(polygonConnects));
    if (!mesh) throw Error("Expected faces of three or more corners, each with a valid vertex");
    MObject created = CreateAndAttach(functionSet, "mesh", parent);
    SetMesh(NodeOf(functionSet), std::move(*mesh));
    return created;
}

int CornerAtVertex(const PolyMesh& mesh, int face, int vertex) {
    const std::optional<int> corner = mesh.FindCorner(face, vertex);
    if (!corner) throw Error("Face " + std::to_string(face) + " has no vertex " + std::to_string(vertex));
    return *corner;
}

void GetFaceSizes(const PolyMesh& mesh, MIntArray& sizes) {
    sizes.setLength(mesh.NumFaces());
    for (int face = 0; face < mesh.NumFaces(); ++face) sizes[face] = mesh.FaceSize(face);
}

MVector FrameAxis(const MFnMesh& functionSet, MFloatVector TangentFrame::*axis, int face, int vertex,
                  MSpace::Space space, const MString* uvSet) {
    const PolyMesh& mesh = MeshOf(NodeOf(functionSet));
    const CornerValues<TangentFrame>& frames = mesh.Tangents(UvSetIndex(mesh, SetNameOf(uvSet)));
    const MVector direction = frames.values[frames.ids[CornerAtVertex(mesh, face, vertex)]].*axis;
    const std::optional<MMatrix> matrix = MatrixToSpace(space, functionSet);
    return matrix ? (direction * *matrix).normal() : direction;
}

}  // namespace

MObject MFnMesh::create(int numVertices, int numPolygons, const MFloatPointArray& points,
                        const MIntArray& polygonCounts, const MIntArray& polygonConnects, MObject parent,
                        MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return CreateMesh(*this, numVertices, numPolygons, points, polygonCounts, polygonConnects, parent);
    });
}

int MFnMesh::numVertices(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return MeshOf(NodeOf(*this)).NumVertices(); });
}

int MFnMesh::numPolygons(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return MeshOf(NodeOf(*this)).NumFaces(); });
}

int MFnMesh::numFaceVertices(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return MeshOf(NodeOf(*this)).NumCorners(); });
}

MStatus MFnMesh::getVertices(MIntArray& polygonCounts, MIntArray& polygonConnects) const {
    return Attempt(HOST_CALL, [&] {
        const PolyMesh& mesh = MeshOf(NodeOf(*this));
        GetFaceSizes(mesh, polygonCounts);
        Items(polygonConnects) = mesh.CornerVertices();
    });
}

MStatus MFnMesh::getPoints(MPointArray& points, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        const std::vector<MFloatVector>& own = MeshOf(NodeOf(*this)).Points();
        const std::optional<MMatrix> matrix = MatrixToSpace(space, *this);
        Items(points).assign(own.begin(), own.end());
        if (!matrix) return;
        for (MPoint& point : Items(points)) point *= *matrix;
    });
}

MStatus MFnMesh::getPoints(MFloatPointArray& points, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        const std::vector<MFloatVector>& own = MeshOf(NodeOf(*this)).Points();
        const std::optional<MMatrix> matrix = MatrixToSpace(space, *this);
        Items(points).assign(own.begin(), own.end());
        if (!matrix) return;
        for (MFloatPoint& point : Items(points)) point.setCast(MPoint(point) * *matrix);
    });
}

int MFnMesh::numNormals(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<int>(MeshOf(NodeOf(*this)).Normals().values.size()); });
}

MStatus MFnMesh::getNormals(MFloatVectorArray& normals, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        const std::optional<MMatrix> matrix = MatrixToSpace(space, *this);
        Items(normals) = MeshOf(NodeOf(*this)).Normals().values;
        if (!matrix) return;
        const MMatrix forNormals = matrix->inverse().transpose();
        for (MFloatVector& normal : Items(normals)) normal = (MVector(normal) * forNormals).normal();
    });
}

MStatus MFnMesh::getNormalIds(MIntArray& polygonCounts, MIntArray& normalIds) const {
    return Attempt(HOST_CALL, [&] {
        const PolyMesh& mesh = MeshOf(NodeOf(*this));
        GetFaceSizes(mesh, polygonCounts);
        Items(normalIds) = mesh.Normals().ids;
    });
}

MStatus MFnMesh::setFaceVertexNormals(MVectorArray& normals, MIntArray& faces, MIntArray& vertices,
                                      MSpace::Space space) {
    return Attempt(HOST_CALL, [&] {
        if (faces.length() != normals.length() || vertices.length() != normals.length())
            throw Error("Expected a face and a vertex for each normal");
        const std::optional<MMatrix> matrix = MatrixToSpace(space, *this);
        PolyMesh& mesh = EditMesh(NodeOf(*this));

        std::vector<int> corners(normals.length());
        for (unsigned i = 0; i < normals.length(); ++i) {
            // Callers go corner by corner, so the next one is the place to look first.
            const std::optional<int> corner =
                mesh.FindCorner(faces[i], vertices[i], i ? corners[i - 1] + 1 : 0);
            if (!corner) throw Error("Normal " + std::to_string(i) + " names no corner of the mesh");
            corners[i] = *corner;
        }
        for (unsigned i = 0; i < normals.length(); ++i) {
            mesh.LockNormal(corners[i], matrix ? (normals[i] * matrix->transpose()).normal() : normals[i]);
        }
    });
}

MStatus MFnMesh::getFaceVertexNormal(int face, int vertex, MVector& normal, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        const PolyMesh& mesh = MeshOf(NodeOf(*this));
        const CornerValues<MFloatVector>& normals = mesh.Normals();
        const MVector own = normals.values[normals.ids[CornerAtVertex(mesh, face, vertex)]];
        const std::optional<MMatrix> matrix = MatrixToSpace(space, *this);
        normal = matrix ? own.transformAsNormal(*matrix) : own;
    });
}

MStatus MFnMesh::getFaceVertexTangent(int face, int vertex, MVector& tangent, MSpace::Space space,
                                      const MString* uvSet) const {
    return Attempt(HOST_CALL,
                   [&] { tangent = FrameAxis(*this, &TangentFrame::tangent, face, vertex, space, uvSet); });
}

MStatus MFnMesh::getFaceVertexBinormal(int face, int vertex, MVector& binormal, MSpace::Space space,
                                       const MString* uvSet) const {
    return Attempt(HOST_CALL,
                   [&] { binormal = FrameAxis(*this, &TangentFrame::binormal, face, vertex, space, uvSet); });
}

MStatus MFnMesh::getConnectedShaders(unsigned int instance, MObjectArray& shadingGroups,
                                     MIntArray& indices) const {
    return Attempt(HOST_CALL, [&] {
        const DagPath path{&NodeOf(*this), instance};
        CheckIndex(instance, path.node->InstanceCount());
        shadingGroups.clear();
        for (const Node* group : ShadingGroupsOf(path)) shadingGroups.append(ToObject(*group));
        Items(indices) = FaceShadingOf(path);
    });
}
