#pragma once

#include <YRT/Rigging/Bone.h>

namespace YRT {

/// A source of particles for one particle shape.
class XEmitter : public NodeClass<XEmitter, XBone, XFn::kEmitter> {
public:
    enum EmitterType : std::int32_t { kOmni, kDirectional, kFromGeometry, kVolume };
    /// Fields number their volumes differently.
    enum VolumeShape : std::int32_t { kCube, kSphere, kCylinder, kCone, kTorus, kDisc, kGrid };

    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// The particle shape that is fed.
    XParticleShape* GetShape() const;
    XNodeId GetShapeId() const { return shape_; }
    bool SetShape(const XBase* particles);

    /// The geometry that is emitted from, and the transform that places it.
    XGeometry* GetEmitterObject() const;
    XBone* GetEmitterTransform() const { return Resolve<XBone>(emitterTransform_); }
    /// Sets the two as a pair: a null one clears both.
    bool SetEmitterObject(const XGeometry* geometry, const XBone* transform);

    float GetRate() const { return rate_; }
    void SetRate(float value) { rate_ = value; }
    float GetMaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value) { maxDistance_ = value; }
    float GetMinDistance() const { return minDistance_; }
    void SetMinDistance(float value) { minDistance_ = value; }
    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }
    float GetSpread() const { return spread_; }
    void SetSpread(float value) { spread_ = value; }
    const XRgba& GetParticleColour() const { return particleColour_; }
    void SetParticleColour(const XRgba& value) { particleColour_ = value; }
    EmitterType GetEmitterType() const { return emitterType_; }
    void SetEmitterType(EmitterType value) { emitterType_ = value; }
    VolumeShape GetVolumeShape() const { return volumeShape_; }
    void SetVolumeShape(VolumeShape value) { volumeShape_ = value; }
    const XVec3& GetVolumeOffset() const { return volumeOffset_; }
    void SetVolumeOffset(const XVec3& value) { volumeOffset_ = value; }
    float GetVolumeSweep() const { return volumeSweep_; }
    void SetVolumeSweep(float value) { volumeSweep_ = value; }
    float GetInnerRadius() const { return innerRadius_; }
    void SetInnerRadius(float value) { innerRadius_ = value; }
    float GetSpeed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    float GetSpeedRandom() const { return speedRandom_; }
    void SetSpeedRandom(float value) { speedRandom_ = value; }
    float GetSize() const { return size_; }
    void SetSize(float value) { size_ = value; }
    float GetSizeRandom() const { return sizeRandom_; }
    void SetSizeRandom(float value) { sizeRandom_ = value; }
    float GetMass() const { return mass_; }
    void SetMass(float value) { mass_ = value; }
    float GetMassRandom() const { return massRandom_; }
    void SetMassRandom(float value) { massRandom_ = value; }
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }
    float GetAlphaRandom() const { return alphaRandom_; }
    void SetAlphaRandom(float value) { alphaRandom_ = value; }
    float GetHueOffset() const { return hueOffset_; }
    void SetHueOffset(float value) { hueOffset_ = value; }
    float GetSaturationOffset() const { return saturationOffset_; }
    void SetSaturationOffset(float value) { saturationOffset_ = value; }
    float GetLuminanceOffset() const { return luminanceOffset_; }
    void SetLuminanceOffset(float value) { luminanceOffset_ = value; }

    void Copy(const XBase* source) override;
    /// False when the dying node is its particle shape.
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XNodeId shape_ = 0;
    XNodeId emitterObject_ = 0;
    XNodeId emitterTransform_ = 0;
    float rate_ = 100;
    float maxDistance_ = 0;
    float minDistance_ = 0;
    XVec3 direction_{0, 1, 0};
    float spread_ = 0;
    XRgba particleColour_{0.3f, 0.3f, 0.6f, 1};
    EmitterType emitterType_ = kOmni;
    VolumeShape volumeShape_ = kCube;
    XVec3 volumeOffset_;
    float volumeSweep_ = 6.2831855f;
    float innerRadius_ = 0.5f;
    float speed_ = 1;
    float speedRandom_ = 0;
    float size_ = 1;
    float sizeRandom_ = 0;
    float mass_ = 1;
    float massRandom_ = 0;
    float alpha_ = 1;
    float alphaRandom_ = 0;
    float hueOffset_ = 0;
    float saturationOffset_ = 0;
    float luminanceOffset_ = 0;
    float reserved_ = 1;  // only the binary record has it
};

using XEmitterProperties = ClassProperties<XEmitter>;

}  // namespace YRT
