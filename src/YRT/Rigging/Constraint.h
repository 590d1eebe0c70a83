#pragma once

#include <YRT/Rigging/Bone.h>

namespace YRT {

/// The base of the constraints, which the library records and does not evaluate: a transform that drives
/// another by weighted targets.
class XConstraint : public NodeClass<XConstraint, XBone, XFn::kConstraint> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBase* GetConstrained() const { return Resolve(constrained_); }
    bool SetConstrained(const XBase* bone) { return SetLink(constrained_, bone, kBone); }

    std::uint32_t GetNumTargets() const { return static_cast<std::uint32_t>(targets_.ids.size()); }
    XBase* GetTarget(std::size_t index) const { return Resolve(ElementOr(targets_.ids, index)); }
    const XNameArray& GetTargetNames() const { return targets_.names; }
    /// Changes nothing unless each node is of this model. One that was a target keeps its weight and
    /// stored name; a new one gets weight 0 and its own name.
    bool SetTargets(const XNodeList& nodes);

    const XFloatArray& GetWeights() const { return targets_.weights; }
    float GetWeight(std::size_t index) const { return ElementOr(targets_.weights, index); }
    bool SetWeight(std::size_t index, float weight);

    bool NodeDeath(XNodeId id) override;

    void AppendLinks(XIndexArray& ids) const override;

private:
    friend NodeClass;
    static FieldList Fields();

    /// Three lists of one length.
    struct Targets {
        XIndexArray ids;
        XNameArray names;
        XFloatArray weights;

        void Add(XNodeId id, std::string name, float weight);
    };

    void ListTargets(XNodeList& nodes) const;
    bool ReplaceWeights(const XFloatArray& weights);

    XNodeId constrained_ = 0;
    Targets targets_;
};

using XConstraintProperties = ClassProperties<XConstraint>;

}  // namespace YRT
