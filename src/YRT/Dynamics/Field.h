#pragma once

#include <YRT/Rigging/Bone.h>

namespace YRT {

/// The base of the forces that act on particles. The library stores them and simulates nothing.
class XField : public NodeClass<XField, XBone, XFn::kField> {
public:
    /// Emitters number their volumes differently.
    enum VolumeType : std::int32_t { kNone, kCube, kCylinder, kCone, kSphere, kTorus };
    static constexpr float kFullSweep = 6.2831855f;

    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetMagnitude() const { return magnitude_; }
    void SetMagnitude(float value) { magnitude_ = value; }
    float GetAttenuation() const { return attenuation_; }
    void SetAttenuation(float value) { attenuation_ = value; }
    float GetMaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value) { maxDistance_ = value; }
    bool GetUseMaxDistance() const { return useMaxDistance_; }
    void SetUseMaxDistance(bool value) { useMaxDistance_ = value; }
    bool GetPerVertex() const { return perVertex_; }
    void SetPerVertex(bool value) { perVertex_ = value; }
    VolumeType GetVolumeType() const { return volumeType_; }
    void SetVolumeType(VolumeType value) { volumeType_ = value; }
    bool GetVolumeExclusion() const { return volumeExclusion_; }
    void SetVolumeExclusion(bool value) { volumeExclusion_ = value; }
    const XVec3& GetVolumeOffset() const { return volumeOffset_; }
    void SetVolumeOffset(const XVec3& value) { volumeOffset_ = value; }
    float GetSectionRadius() const { return sectionRadius_; }
    void SetSectionRadius(float value) { sectionRadius_ = value; }
    /// In radians. The setter keeps it within a full turn; the readers do not.
    float GetSweepAngle() const { return sweepAngle_; }
    void SetSweepAngle(float angle) { sweepAngle_ = std::clamp(angle, 0.0f, kFullSweep); }

    // The shapes acted on. Files do not hold them: a load finds the particle shapes that name the field.

    std::uint32_t GetNumShapes() const { return static_cast<std::uint32_t>(shapes_.size()); }
    XGeometry* GetShape(std::size_t index) const;
    /// False for what is no geometry.
    bool AddShape(const XBase* geometry);
    bool RemoveShape(std::size_t index);

    void PostLoad() override;
    /// False when the dying node was the last shape.
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    void ListShapes(XNodeList& shapes) const;
    void ReplaceShapes(const XNodeList& shapes);

    float magnitude_ = 1;
    float attenuation_ = 0;
    float maxDistance_ = 10;
    bool useMaxDistance_ = false;
    bool perVertex_ = false;
    VolumeType volumeType_ = kNone;
    bool volumeExclusion_ = false;
    XVec3 volumeOffset_;
    float sectionRadius_ = 0.5f;
    float sweepAngle_ = kFullSweep;
    XIndexArray shapes_;
};

using XFieldProperties = ClassProperties<XField>;

}  // namespace YRT
