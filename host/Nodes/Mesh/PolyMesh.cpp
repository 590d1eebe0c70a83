#include "host/Nodes/Mesh/PolyMesh.h"

#include <maya/MVector.h>

#include <algorithm>

namespace host {
namespace {

constexpr int kMinFaceSize = 3;

/// Numbers the distinct keys that meet at each vertex, in the order in which they first come.
template <class Key>
class VertexWelder {
public:
    explicit VertexWelder(int numVertices) : newest_(numVertices, kUnmapped) { keys_.reserve(numVertices); }

    int IdOf(int vertex, const Key& key) {
        // The limit keeps the hub of a huge fan linear; beyond it a key is merely stored again.
        constexpr int kMaxSearch = 32;
        int id = newest_[vertex];
        for (int step = 0; id != kUnmapped && step < kMaxSearch; ++step, id = older_[id]) {
            if (keys_[id] == key) return id;
        }
        keys_.push_back(key);
        older_.push_back(newest_[vertex]);
        return newest_[vertex] = static_cast<int>(keys_.size()) - 1;
    }

    std::vector<Key> TakeKeys() { return std::move(keys_); }

private:
    std::vector<int> newest_, older_;
    std::vector<Key> keys_;
};

/// Corners that agree in all of this are smoothed into one tangent frame.
struct FrameKey {
    int normal, uv;
    bool mirrored;

    bool operator==(const FrameKey&) const = default;
};

MFloatVector AnyTangent(const MFloatVector& normal) {
    const MFloatVector axis = std::abs(normal.x) < 0.5f ? MFloatVector(1, 0, 0) : MFloatVector(0, 1, 0);
    return (axis - normal * (axis * normal)).normal();
}

}  // namespace

std::optional<PolyMesh> PolyMesh::Make(std::vector<MFloatVector> points, std::span<const int> faceSizes,
                                       std::vector<int> cornerVertices) {
    PolyMesh mesh;
    mesh.points_ = std::move(points);
    mesh.cornerVertices_ = std::move(cornerVertices);
    mesh.faceStarts_.reserve(faceSizes.size() + 1);
    for (const int size : faceSizes) {
        if (size < kMinFaceSize || size > mesh.NumCorners() - mesh.faceStarts_.back()) return std::nullopt;
        mesh.faceStarts_.push_back(mesh.faceStarts_.back() + size);
    }
    if (mesh.faceStarts_.back() != mesh.NumCorners()) return std::nullopt;
    for (const int vertex : mesh.cornerVertices_) {
        if (!mesh.HasVertex(vertex)) return std::nullopt;
    }
    return mesh;
}

std::optional<int> PolyMesh::FindCorner(int face, int vertex, int hint) const {
    if (!HasFace(face)) return std::nullopt;
    const int begin = faceStarts_[face], end = faceStarts_[face + 1];
    int corner = hint >= begin && hint < end ? hint : begin;
    for (int left = end - begin; left > 0; --left) {
        if (cornerVertices_[corner] == vertex) return corner;
        if (++corner == end) corner = begin;
    }
    return std::nullopt;
}

void PolyMesh::SetPoint(int vertex, const MFloatVector& point) {
    if (points_[vertex] == point) return;
    points_[vertex] = point;
    ForgetDerived();
}

void PolyMesh::SetHardEdges(bool hard) {
    hardEdges_ = hard;
    ForgetDerived();
}

void PolyMesh::LockNormal(int corner, const MFloatVector& normal) {
    if (lockedNormals_.empty()) lockedNormals_.resize(cornerVertices_.size());
    lockedNormals_[corner] = normal;
    ForgetDerived();
}

const CornerValues<MFloatVector>& PolyMesh::Normals() const {
    if (!normals_) normals_ = ComputeNormals();
    return *normals_;
}

std::vector<UvSet>& PolyMesh::EditUvSets() {
    tangents_.clear();
    return uvSets_;
}

const CornerValues<TangentFrame>& PolyMesh::Tangents(size_t uvSet) const {
    if (tangents_.empty()) tangents_.resize(uvSets_.size());
    if (!tangents_[uvSet]) tangents_[uvSet] = ComputeTangents(uvSets_[uvSet]);
    return *tangents_[uvSet];
}

void PolyMesh::ForgetDerived() {
    normals_.reset();
    tangents_.clear();
}

MFloatVector PolyMesh::FaceNormal(int face) const {
    const int* vertices = &cornerVertices_[FirstCorner(face)];
    const MVector apex = points_[vertices[0]];
    MVector area;
    for (int i = 2; i < FaceSize(face); ++i) {
        area += (MVector(points_[vertices[i - 1]]) - apex) ^ (MVector(points_[vertices[i]]) - apex);
    }
    return area.normal();
}

CornerValues<MFloatVector> PolyMesh::ComputeNormals() const {
    std::vector<MFloatVector> smooth(hardEdges_ ? 0 : points_.size());
    for (int face = 0; face < NumFaces() && !hardEdges_; ++face) {
        const MFloatVector normal = FaceNormal(face);
        for (int c = faceStarts_[face]; c < faceStarts_[face + 1]; ++c) smooth[cornerVertices_[c]] += normal;
    }
    for (MFloatVector& normal : smooth) normal.normalize();

    VertexWelder<MFloatVector> welder(NumVertices());
    std::vector<int> ids(cornerVertices_.size());
    for (int face = 0; face < NumFaces(); ++face) {
        const MFloatVector flat = hardEdges_ ? FaceNormal(face) : MFloatVector();
        for (int c = faceStarts_[face]; c < faceStarts_[face + 1]; ++c) {
            const int vertex = cornerVertices_[c];
            const bool locked = !lockedNormals_.empty() && lockedNormals_[c];
            ids[c] = welder.IdOf(vertex, locked ? *lockedNormals_[c] : hardEdges_ ? flat : smooth[vertex]);
        }
    }
    return {welder.TakeKeys(), std::move(ids)};
}

CornerValues<TangentFrame> PolyMesh::ComputeTangents(const UvSet& uvs) const {
    const CornerValues<MFloatVector>& normals = Normals();
    const auto uvAt = [&](int corner) {
        return uvs.IdAt(corner) == kUnmapped ? Uv() : uvs.values[uvs.ids[corner]];
    };

    VertexWelder<FrameKey> welder(NumVertices());
    CornerValues<TangentFrame> frames{{}, std::vector<int>(cornerVertices_.size())};
    for (int face = 0; face < NumFaces(); ++face) {
        // The direction of u over the face, from the fan of its triangles.
        const int first = faceStarts_[face], end = faceStarts_[face + 1];
        const MFloatVector& apex = points_[cornerVertices_[first]];
        const Uv origin = uvAt(first);
        MFloatVector alongU;
        float uvArea = 0;
        for (int c = first + 2; c < end; ++c) {
            const Uv a = uvAt(c - 1), b = uvAt(c);
            alongU += (points_[cornerVertices_[c - 1]] - apex) * (b.v - origin.v) -
                      (points_[cornerVertices_[c]] - apex) * (a.v - origin.v);
            uvArea += (a.u - origin.u) * (b.v - origin.v) - (b.u - origin.u) * (a.v - origin.v);
        }
        const bool mirrored = uvArea < 0;
        alongU = (mirrored ? -alongU : alongU).normal();

        for (int c = first; c < end; ++c) {
            const int id = frames.ids[c] =
                welder.IdOf(cornerVertices_[c], {normals.ids[c], uvs.IdAt(c), mirrored});
            if (static_cast<size_t>(id) == frames.values.size()) frames.values.emplace_back();
            frames.values[id].tangent += alongU;
        }
    }

    const std::vector<FrameKey> keys = welder.TakeKeys();
    for (size_t id = 0; id < keys.size(); ++id) {
        const MFloatVector normal = normals.values[keys[id].normal].normal();
        auto& [tangent, binormal] = frames.values[id];
        tangent -= normal * (tangent * normal);
        tangent = tangent.length() > MFloatVector::kTol ? tangent.normal() : AnyTangent(normal);
        binormal = keys[id].mirrored ? tangent ^ normal : normal ^ tangent;
    }
    return frames;
}

}  // namespace host
