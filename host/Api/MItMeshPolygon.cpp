#include <maya/MItMeshPolygon.h>

#include <algorithm>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Nodes/Mesh/MeshNode.h"

using namespace host;

namespace {

const PolyMesh& WalkedMesh(const MObject& mesh) { return MeshOf(ObjectOf<Node>(mesh)); }

}  // namespace

/// The mesh and the face that the iterator stands on.
struct MItMeshPolygon::Face {
    const PolyMesh& mesh;
    int index;

    int Corner(int corner) const {
        CheckIndex(corner, mesh.FaceSize(index));
        return mesh.FirstCorner(index) + corner;
    }
};

MItMeshPolygon::MItMeshPolygon(const MObject& mesh, MStatus* status) {
    mesh_ = Answer(HOST_CALL, status, [&] { return ToObject(NodeOf(mesh, MFn::kMesh)); });
}

MItMeshPolygon::MItMeshPolygon(const MDagPath& path, MObject& component, MStatus* status) {
    mesh_ = Answer(HOST_CALL, status, [&] {
        Node& mesh = *MeshPathOf(PathOf(path)).node;
        faces_ = CheckedComponent(mesh, component, MFn::kMeshPolygonComponent);
        return ToObject(mesh);
    });
}

int MItMeshPolygon::Count() const {
    const int all = WalkedMesh(mesh_).NumFaces();
    return faces_.isNull() ? all : static_cast<int>(ObjectOf<Component>(faces_).elements.size());
}

MItMeshPolygon::Face MItMeshPolygon::Current() const {
    const PolyMesh& mesh = WalkedMesh(mesh_);
    int face = position_;
    if (const Component* faces = ObjectAs<Component>(faces_)) {
        CheckIndex(position_, faces->elements.size());
        face = faces->elements[position_];
    }
    CheckIndex(face, mesh.NumFaces());
    return {mesh, face};
}

bool MItMeshPolygon::isDone(MStatus* status) {
    return !Answer(HOST_CALL, status, [&] { return position_ < Count(); });
}

MStatus MItMeshPolygon::next() {
    return Attempt(HOST_CALL, [&] { position_ = std::min(position_ + 1, Count()); });
}

unsigned int MItMeshPolygon::index(MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return Current().index; });
}

MStatus MItMeshPolygon::setIndex(int index, int& previousIndex) {
    return Attempt(HOST_CALL, [&] {
        int position = index;
        if (const Component* faces = ObjectAs<Component>(faces_)) {
            position = static_cast<int>(std::find(faces->elements.begin(), faces->elements.end(), index) -
                                        faces->elements.begin());
        }
        CheckIndex(position, Count());
        previousIndex = position_ < Count() ? Current().index : position_;
        position_ = position;
    });
}

MObject MItMeshPolygon::polygon(MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return ToObject(
            std::make_shared<Component>(MFn::kMeshPolygonComponent, std::vector{Current().index}));
    });
}

unsigned int MItMeshPolygon::polygonVertexCount(MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const Face face = Current();
        return face.mesh.FaceSize(face.index);
    });
}

unsigned int MItMeshPolygon::vertexIndex(int corner, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const Face face = Current();
        return face.mesh.CornerVertices()[face.Corner(corner)];
    });
}

unsigned int MItMeshPolygon::normalIndex(int corner, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Face face = Current();
        return face.mesh.Normals().ids[face.Corner(corner)];
    });
}

MStatus MItMeshPolygon::getUVIndex(int corner, int& index, const MString* uvSet) {
    int id = kUnmapped;
    const MStatus status = Attempt(HOST_CALL, [&] {
        const Face face = Current();
        id = face.mesh.UvSets()[UvSetIndex(face.mesh, SetNameOf(uvSet))].IdAt(face.Corner(corner));
    });
    // Not thrown: a mesh may have millions of unmapped corners.
    if (status && id == kUnmapped) return MS::kFailure;
    if (status) index = id;
    return status;
}

MStatus MItMeshPolygon::getColorIndex(int corner, int& index, const MString* colorSet) {
    return Attempt(HOST_CALL, [&] {
        const Face face = Current();
        index = face.mesh.colorSets[ColorSetIndex(face.mesh, SetNameOf(colorSet))].IdAt(face.Corner(corner));
    });
}

MStatus MItMeshPolygon::getColorIndices(MIntArray& indices, const MString* colorSet) {
    return Attempt(HOST_CALL, [&] {
        const Face face = Current();
        const ColorSet& set = face.mesh.colorSets[ColorSetIndex(face.mesh, SetNameOf(colorSet))];
        indices.clear();
        for (int corner = 0; corner < face.mesh.FaceSize(face.index); ++corner)
            indices.append(set.IdAt(face.Corner(corner)));
    });
}
