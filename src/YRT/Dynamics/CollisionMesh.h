#pragma once

#include <YRT/Dynamics/CollisionObject.h>

namespace YRT {

/// Triangles to collide with.
class XCollisionMesh final : public NodeClass<XCollisionMesh, XCollisionObject, XFn::kCollisionMesh> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3Array& GetPoints() const { return points_; }
    void SetPoints(XVec3Array points) { points_ = std::move(points); }
    /// Into the points; stored unchecked.
    const XIndexArray& GetIndices() const { return indices_; }
    void SetIndices(XIndexArray indices) { indices_ = std::move(indices); }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3Array points_;
    XIndexArray indices_;
};

using XCollisionMeshProperties = ClassProperties<XCollisionMesh>;

}  // namespace YRT
