#pragma once

#include <YRT/Deformers/Deformer.h>

#include <vector>

namespace YRT {

struct XBlendShapeTarget {
    XNodeId id = 0;  ///< of the target geometry; older files give only its name
    XVec3Array points;
    std::string name;
    float weight = 0;
};

/// Blends a base shape, which is the affected geometry, towards weighted target shapes.
class XBlendShape final : public NodeClass<XBlendShape, XDeformer, XFn::kBlendShape> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XGeometry* GetBaseShape() const;
    /// Makes a geometry of this model the only one affected.
    bool SetBaseShape(const XBase* geometry);

    std::uint32_t GetNumTargets() const { return static_cast<std::uint32_t>(targets_.size()); }
    /// The geometry of the target's id or, when that names no node, of its name.
    XGeometry* GetTarget(std::size_t index) const;
    const std::vector<XBlendShapeTarget>& GetTargets() const { return targets_; }
    void SetTargets(std::vector<XBlendShapeTarget> targets) { targets_ = std::move(targets); }

    float GetWeight(std::size_t index) const { return index < targets_.size() ? targets_[index].weight : 0; }
    void SetWeight(std::size_t index, float weight);

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;

private:
    friend NodeClass;
    static FieldList Fields();

    void ListTargets(XNodeList& nodes) const;
    void ListWeights(XFloatArray& weights) const;
    bool ReplaceWeights(const XFloatArray& weights);

    std::vector<XBlendShapeTarget> targets_;
};

using XBlendShapeProperties = ClassProperties<XBlendShape>;

}  // namespace YRT
