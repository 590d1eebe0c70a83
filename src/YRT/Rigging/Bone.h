#pragma once

#include <YRT/Core/NodeClass.h>
#include <YRT/Math/BoneTransform.h>

#include <array>
#include <bit>
#include <map>
#include <vector>

namespace YRT {

/// The transform node: the base of everything that has a place in the hierarchy.
///
/// It has two poses. Files hold the bind pose; the pose setters and UpdateMatrices work on the current
/// one. A getter's `bind` chooses between them.
class XBone : public NodeClass<XBone, XBase, XFn::kBone> {
public:
    enum RotationOrder : std::int32_t { kXYZ, kXZY, kYXZ, kYZX, kZXY, kZYX };
    enum LimitType : std::uint32_t {
        kMaxScaleX,
        kMinScaleX,
        kMaxScaleY,
        kMinScaleY,
        kMaxScaleZ,
        kMinScaleZ,
        kMaxRotateX,
        kMinRotateX,
        kMaxRotateY,
        kMinRotateY,
        kMaxRotateZ,
        kMinRotateZ,
        kMaxTranslateX,
        kMinTranslateX,
        kMaxTranslateY,
        kMinTranslateY,
        kMaxTranslateZ,
        kMinTranslateZ,
        kNumLimits,
    };
    /// The bits of a limit that is not set. They are NaNs, so limits are moved and compared as bits.
    static constexpr std::uint32_t kNoMinimum = 0xFFFFFFFF, kNoMaximum = 0x7FFFFFFF;

    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    // Poses and matrices

    const XQuat& GetRotation(bool bind) const { return Pose(bind).rotation; }
    void SetRotation(const XQuat& rotation) { pose_.rotation = rotation; }
    const XVec3& GetTranslate(bool bind) const { return Pose(bind).translate; }
    void SetTranslate(const XVec3& translate) { pose_.translate = translate; }
    const XVec3& GetScale(bool bind) const { return Pose(bind).scale; }
    void SetScale(const XVec3& scale) { pose_.scale = scale; }
    /// Sets the pose that a save writes.
    void SetBindPose(const XBoneTransform& pose) { bindPose_ = pose; }
    void ResetToBindPose() { pose_ = bindPose_; }

    const XMat44& GetWorldMatrix(bool bind) const { return MatricesOf(bind).world; }
    const XMat44& GetLocalMatrix(bool bind) const { return MatricesOf(bind).local; }
    /// Of the world matrix; a singular one leaves the two inverses as they were.
    const XMat44& GetInverseMatrix(bool bind) const { return MatricesOf(bind).inverse; }
    const XMat44& GetInverseTransposeMatrix(bool bind) const { return MatricesOf(bind).inverseTranspose; }
    /// Computes the current matrices, with `recurse` also those of each descendant, once.
    void UpdateMatrices(const XMat44& parentWorld, bool recurse);
    /// The same for several bones and their descendants. A bone that is listed under several parents
    /// follows the last.
    static void UpdateHierarchies(const XNodeList& roots, const XMat44& parentWorld);
    void StoreBindPoseMatrices() { bindMatrices_ = matrices_; }

    // What else shapes the local matrix, and what is only passed on

    const XVec3& GetScalePivot() const { return scalePivot_; }
    void SetScalePivot(const XVec3& pivot) { scalePivot_ = pivot; }
    const XVec3& GetRotatePivot() const { return rotatePivot_; }
    void SetRotatePivot(const XVec3& pivot) { rotatePivot_ = pivot; }
    const XVec3& GetScalePivotTranslate() const { return scalePivotTranslate_; }
    const XVec3& GetRotatePivotTranslate() const { return rotatePivotTranslate_; }
    /// xy, xz and yz.
    const XVec3& GetShear() const { return shear_; }
    const XQuat& GetJointOrient() const { return jointOrient_; }
    void SetJointOrient(const XQuat& orient) { jointOrient_ = orient; }
    const XQuat& GetRotationOrient() const { return rotationOrient_; }
    void SetRotationOrient(const XQuat& orient) { rotationOrient_ = orient; }
    bool GetInheritsTransform() const { return inheritsTransform_; }
    void SetInheritsTransform(bool inherits) { inheritsTransform_ = inherits; }
    /// Any number is kept; text gives xyz for one that has no word.
    RotationOrder GetRotateOrder() const { return rotationOrder_; }
    void SetRotateOrder(std::int32_t order) { rotationOrder_ = static_cast<RotationOrder>(order); }
    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    const XVec3& GetMinBound() const { return minBound_; }
    const XVec3& GetMaxBound() const { return maxBound_; }

    // Limits, by LimitType. The library clamps nothing to them. An unknown type counts as set, to 0.

    bool HasLimit(std::uint32_t type) const;
    float GetLimit(std::uint32_t type) const;
    void SetLimit(std::uint32_t type, float value);

    // Hierarchy. Files can list a bone under several parents, and even in a loop.

    XBone* GetParent() const { return Resolve<XBone>(parent_); }
    bool GetChildren(XNodeList& children) const;
    bool HasDescendant(const XBase* node) const;
    /// Refuses a descendant or an ancestor. An earlier parent keeps the child in its list.
    bool AddChild(XBone* child);
    /// Changes nothing unless AddChild would take each, so it refuses the current children too.
    bool SetChildren(const XNodeList& children);

    // Instances

    bool GetInstances(XInstanceList& instances) const;
    bool RemoveInstance(std::uint32_t id);

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    void Copy(const XBase* source) override;
    void PreDelete(XNodeIdSet& doomed) override;
    bool NodeDeath(XNodeId id) override;
    void AppendLinks(XIndexArray& ids) const override;

protected:
    /// The local matrix of the current pose.
    virtual XMat44 ComputeLocalMatrix() const;

private:
    friend NodeClass;
    friend class XModel;
    static FieldList Fields();

    struct Matrices {
        XMat44 world, local, inverse, inverseTranspose;
    };
    /// Minimum and maximum of x, y and z of translate, rotate and scale: the order of a file.
    using Limits = std::array<std::uint32_t, kNumLimits>;

    static constexpr Limits NoLimits() {
        Limits limits{};
        for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = i % 2 == 0 ? kNoMinimum : kNoMaximum;
        return limits;
    }

    const XBoneTransform& Pose(bool bind) const { return bind ? bindPose_ : pose_; }
    const Matrices& MatricesOf(bool bind) const { return bind ? bindMatrices_ : matrices_; }

    template <class Visit>
    void VisitDescendantIds(Visit visit) const;
    void AppendChild(XBone& child);
    void NoteChildren();
    void CloneDescendantsOf(const XBone& source);

    XInstance* FindInstance(const XShape& shape) const;
    void AddInstance(const XInstance& instance);
    bool ReadInstanceList(TextReader& in);
    bool DoInstances(XFileIO& io);

    XNodeId parent_ = 0;
    XIndexArray children_;
    std::vector<std::uint32_t> instances_;
    std::map<XNodeId, std::uint32_t> firstInstanceOfShape_;
    XVec3 minBound_, maxBound_;
    XVec3 scalePivot_, rotatePivot_;
    XVec3 scalePivotTranslate_, rotatePivotTranslate_;
    XVec3 shear_;
    Limits limits_ = NoLimits();
    RotationOrder rotationOrder_ = kXYZ;
    XQuat jointOrient_, rotationOrient_;
    XBoneTransform pose_, bindPose_;
    Matrices matrices_, bindMatrices_;
    bool visible_ = true;
    bool inheritsTransform_ = true;

    mutable bool childrenAreClonedByAncestor_ = false;
    mutable std::uint64_t lastWalk_ = 0;  // the hierarchy walk that has last been here
};

using XBoneProperties = ClassProperties<XBone>;

}  // namespace YRT
