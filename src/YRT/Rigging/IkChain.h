#pragma once

#include <YRT/Core/NodeClass.h>

#include <limits>

namespace YRT {

/// An IK handle: the bones that it drives and the settings of its solver. The library solves nothing.
class XIkChain final : public NodeClass<XIkChain, XBase, XFn::kIkChain> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBone* GetHandle() const;
    bool SetHandle(const XBase* bone) { return SetLink(handle_, bone, kBone); }
    XBone* GetPoleConstraint() const;
    bool SetPoleConstraint(const XBase* bone) { return SetLink(poleConstraint_, bone, kBone); }

    /// Replaces `bones` by the chain, root first. An id that names no node is left out; one that names
    /// another kind of node gives null.
    void GetChain(XNodeList& bones) const;
    /// Changes nothing unless each is a bone of this model, and the parent of the next.
    bool SetChain(const XNodeList& bones);

    std::int32_t GetPriority() const { return priority_; }
    void SetPriority(std::int32_t value) { priority_ = value; }
    std::uint32_t GetMaxIterations() const { return maxIterations_; }
    void SetMaxIterations(std::uint32_t value) { maxIterations_ = value; }
    float GetWeight() const { return weight_; }
    void SetWeight(float value) { weight_ = value; }
    float GetPoweight() const { return poweight_; }
    void SetPoweight(float value) { poweight_ = value; }
    float GetTolerance() const { return tolerance_; }
    void SetTolerance(float value) { tolerance_ = value; }
    float GetStickiness() const { return stickiness_; }
    void SetStickiness(float value) { stickiness_ = value; }
    const XVec3& GetPoleVector() const { return poleVector_; }
    void SetPoleVector(const XVec3& value) { poleVector_ = value; }

    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    std::int32_t priority_ = 1;
    std::uint32_t maxIterations_ = std::numeric_limits<std::int32_t>::max();
    float weight_ = 1;
    float poweight_ = 1;
    float tolerance_ = 1e-5f;
    float stickiness_ = 0;
    XVec3 poleVector_;
    XNodeId handle_ = 0;
    XNodeId poleConstraint_ = 0;
    XIndexArray chain_;
};

using XIkChainProperties = ClassProperties<XIkChain>;

}  // namespace YRT
