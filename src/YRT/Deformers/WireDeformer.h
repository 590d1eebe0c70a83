#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

struct XWireInfluence {
    XNodeId baseWire = 0;
    XNodeId wire = 0;
    float dropoffDistance = 1;
    float scale = 1;
};

/// Moves points as curves move away from their base curves.
class XWireDeformer final : public NodeClass<XWireDeformer, XDeformer, XFn::kWireDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    std::uint32_t GetNumWires() const { return static_cast<std::uint32_t>(wires_.size()); }
    XBase* GetWire(std::size_t index) const { return Resolve(ElementOr(wires_, index).wire); }
    /// Replaces `nodes` by one entry for each wire, null where its id names no node.
    void GetWires(XNodeList& nodes) const;
    void GetBaseWires(XNodeList& nodes) const;
    /// Takes two lists of one length, all of this model. Every dropoff distance and scale becomes 1.
    bool SetWires(const XNodeList& wires, const XNodeList& baseWires);

    // Out of range, the getters answer 0 and the setters false.

    float GetWireDropoffDistance(std::size_t index) const {
        return index < wires_.size() ? wires_[index].dropoffDistance : 0;
    }
    bool SetWireDropoffDistance(std::size_t index, float distance);
    float GetWireScale(std::size_t index) const { return index < wires_.size() ? wires_[index].scale : 0; }
    bool SetWireScale(std::size_t index, float scale);

    float GetCrossingEffect() const { return crossingEffect_; }
    void SetCrossingEffect(float value) { crossingEffect_ = value; }
    float GetLocalIntensity() const { return localIntensity_; }
    void SetLocalIntensity(float value) { localIntensity_ = value; }
    float GetRotation() const { return rotation_; }
    void SetRotation(float value) { rotation_ = value; }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    void PreDelete(XNodeIdSet& doomed) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XFloatArray ListValues(float XWireInfluence::*member) const;
    bool ReplaceValues(float XWireInfluence::*member, const XFloatArray& values, const char* attribute);
    bool ReplaceWires(const XNodeList& wires);
    bool ReplaceBaseWires(const XNodeList& baseWires);

    float crossingEffect_ = 0;
    float localIntensity_ = 0;
    float rotation_ = 0;
    qvtl::vector<XWireInfluence> wires_;
};

using XWireDeformerProperties = ClassProperties<XWireDeformer>;

}  // namespace YRT
