#pragma once

#include <maya/MColor.h>
#include <maya/MFloatVector.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

constexpr int kUnmapped = -1;

/// Values that the corners of a mesh share by index.
template <class T>
struct CornerValues {
    std::vector<T> values;
    std::vector<int> ids;  ///< One per corner, or none at all while no corner is mapped.

    int IdAt(int corner) const { return ids.empty() ? kUnmapped : ids[corner]; }
};

struct Uv {
    float u = 0, v = 0;
};

struct TangentFrame {
    MFloatVector tangent, binormal;
};

struct UvSet : CornerValues<Uv> {
    std::string name;
};

struct ColorSet : CornerValues<MColor> {
    std::string name;
};

/// A polygon mesh in flat arrays. Corners are numbered face by face. Normals and tangents are worked out
/// when first asked for.
class PolyMesh {
public:
    /// Nothing unless every face has three corners or more and `cornerVertices` holds a valid index for each.
    static std::optional<PolyMesh> Make(std::vector<MFloatVector> points, std::span<const int> faceSizes,
                                        std::vector<int> cornerVertices);

    int NumVertices() const { return static_cast<int>(points_.size()); }
    int NumFaces() const { return static_cast<int>(faceStarts_.size()) - 1; }
    int NumCorners() const { return static_cast<int>(cornerVertices_.size()); }
    bool HasVertex(int vertex) const { return vertex >= 0 && vertex < NumVertices(); }
    bool HasFace(int face) const { return face >= 0 && face < NumFaces(); }
    int FirstCorner(int face) const { return faceStarts_[face]; }
    int FaceSize(int face) const { return faceStarts_[face + 1] - faceStarts_[face]; }
    const std::vector<int>& CornerVertices() const { return cornerVertices_; }
    /// The corner of a face at a vertex, looked for from `hint` on; nothing for a bad face or vertex.
    std::optional<int> FindCorner(int face, int vertex, int hint = 0) const;

    const std::vector<MFloatVector>& Points() const { return points_; }
    void SetPoint(int vertex, const MFloatVector& point);

    /// Hard edges give each corner its face's normal; soft ones, the default, the average at its vertex.
    void SetHardEdges(bool hard);
    /// The corner keeps this normal, wherever the points go.
    void LockNormal(int corner, const MFloatVector& normal);
    /// Corners at one vertex share a normal when it is the same.
    const CornerValues<MFloatVector>& Normals() const;

    const std::vector<UvSet>& UvSets() const { return uvSets_; }
    /// The reference is for one change: it is not to be kept.
    std::vector<UvSet>& EditUvSets();
    /// The directions in which u and v grow, at right angles to the normal. Every corner has a frame.
    const CornerValues<TangentFrame>& Tangents(size_t uvSet) const;

    std::vector<ColorSet> colorSets;
    size_t currentUvSet = 0;
    size_t currentColorSet = 0;

private:
    void ForgetDerived();
    MFloatVector FaceNormal(int face) const;
    CornerValues<MFloatVector> ComputeNormals() const;
    CornerValues<TangentFrame> ComputeTangents(const UvSet& uvs) const;

    std::vector<MFloatVector> points_;
    std::vector<int> faceStarts_{0};
    std::vector<int> cornerVertices_;
    std::vector<std::optional<MFloatVector>> lockedNormals_;  ///< One per corner, or none.
    std::vector<UvSet> uvSets_{{{}, "map1"}};
    bool hardEdges_ = false;

    mutable std::optional<CornerValues<MFloatVector>> normals_;
    mutable std::vector<std::optional<CornerValues<TangentFrame>>> tangents_;  ///< By uv set.
};

}  // namespace host
