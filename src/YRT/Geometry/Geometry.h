#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// A shape made of points, which deformers can move.
class XGeometry : public NodeClass<XGeometry, XShape, XFn::kGeometry> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// In object space.
    const XVec3Array& GetPoints() const { return points_; }
    void CopyPoints(XVec3Array& points) const { points = points_; }
    void SetPoints(XVec3Array points) { points_ = std::move(points); }
    std::uint32_t GetNumPoints() const { return static_cast<std::uint32_t>(points_.size()); }
    /// A hidden input of other geometry.
    bool GetIntermediateObject() const { return intermediateObject_; }
    void SetIntermediateObject(bool intermediate) { intermediateObject_ = intermediate; }

    /// Appends the deformers in the order they are applied. Ids that name none are passed over.
    bool GetDeformerQueue(XNodeList& deformers) const;
    bool SetDeformerQueue(const XNodeList& deformers);

    /// Whether an instance can bind a texture to a uv set of that name.
    virtual bool HasUvSet(std::string_view /*name*/) const { return false; }
    /// Whether it holds uv sets at all.
    virtual bool HasUvSets() const { return false; }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    void Copy(const XBase* source) override;
    void PreDelete(XNodeIdSet& doomed) override;
    bool NodeDeath(XNodeId id) override;
    void AppendLinks(XIndexArray& ids) const override;

private:
    bool ReadPoints(TextReader& in);

    XVec3Array points_;
    XIndexArray deformerQueue_;
    bool intermediateObject_ = false;
};

using XGeometryProperties = ClassProperties<XGeometry>;

}  // namespace YRT
