#pragma once

#include <YRT/Core/NodeClass.h>

namespace YRT {

/// The base of the deformers, which the library records and does not evaluate.
///
/// What a deformer affects and what a geometry has in its queue are separate records.
class XDeformer : public NodeClass<XDeformer, XBase, XFn::kDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetEnvelopeWeight() const { return envelopeWeight_; }
    void SetEnvelopeWeight(float weight) { envelopeWeight_ = weight; }

    std::uint32_t GetNumAffected() const { return static_cast<std::uint32_t>(affected_.size()); }
    XBase* GetAffected(std::size_t index) const { return Resolve(ElementOr(affected_, index)); }
    /// False for what is no geometry, or is affected already.
    bool AddAffected(const XBase* geometry);
    bool RemoveAffected(std::size_t index);

    /// False when the dying node was the last one affected.
    bool NodeDeath(XNodeId id) override;
    void AppendLinks(XIndexArray& ids) const override;

protected:
    /// Adds the ids that are not 0, when the delete flags take a deformer's parts along.
    void DeleteParts(std::initializer_list<XNodeId> parts, XNodeIdSet& doomed) const;

    XIndexArray affected_;

private:
    friend NodeClass;
    static FieldList Fields();

    void ListAffected(XNodeList& nodes) const;
    void ReplaceAffected(const XNodeList& nodes);

    float envelopeWeight_ = 1;
};

using XDeformerProperties = ClassProperties<XDeformer>;

}  // namespace YRT
