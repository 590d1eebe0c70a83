#pragma once

#include <YRT/Geometry/Geometry.h>

namespace YRT {

/// A particle system. Files name its fields here; its emitters name it, and a load finds them.
class XParticleShape final : public NodeClass<XParticleShape, XGeometry, XFn::kParticleShape> {
public:
    enum LifespanType : std::int32_t { kLiveForever, kConstant, kRandom };
    enum ParticleType : std::int32_t {
        kPoint,
        kPointSprites,
        kStreak,
        kSphere,
        kMultiPoint,
        kMultiStreak,
        kSprites,
        kNumeric
    };

    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    bool GetDepthSort() const { return depthSort_; }
    void SetDepthSort(bool value) { depthSort_ = value; }
    LifespanType GetLifespanType() const { return lifespanType_; }
    void SetLifespanType(LifespanType value) { lifespanType_ = value; }
    float GetLifespan() const { return lifespan_; }
    void SetLifespan(float value) { lifespan_ = value; }
    float GetLifespanRandom() const { return lifespanRandom_; }
    void SetLifespanRandom(float value) { lifespanRandom_ = value; }
    ParticleType GetParticleType() const { return particleType_; }
    void SetParticleType(ParticleType value) { particleType_ = value; }
    /// Only text holds the material.
    XMaterial* GetMaterial() const;
    bool SetMaterial(const XBase* material) { return SetLink(material_, material, kMaterial); }

    // The list setters take every node of this model, whatever its class.

    std::uint32_t GetNumEmitters() const { return static_cast<std::uint32_t>(emitters_.size()); }
    XEmitter* GetEmitter(std::size_t index) const;
    void GetEmitters(XNodeList& emitters) const;
    void SetEmitters(const XNodeList& emitters) { emitters_ = IdsInModel(emitters); }
    std::uint32_t GetNumFields() const { return static_cast<std::uint32_t>(fields_.size()); }
    XField* GetField(std::size_t index) const;
    const XIndexArray& GetFieldIds() const { return fields_; }
    void GetFields(XNodeList& fields) const;
    void SetFields(const XNodeList& fields);

    void Copy(const XBase* source) override;
    void PostLoad() override;
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XIndexArray IdsInModel(const XNodeList& nodes) const;

    bool depthSort_ = false;
    LifespanType lifespanType_ = kLiveForever;
    float lifespan_ = 1;
    float lifespanRandom_ = 0;
    ParticleType particleType_ = kPoint;
    XNodeId material_ = 0;
    XIndexArray emitters_;
    XIndexArray fields_;
};

using XParticleShapeProperties = ClassProperties<XParticleShape>;

}  // namespace YRT
