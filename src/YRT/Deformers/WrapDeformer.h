#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// Makes points follow the surface of a driver geometry.
class XWrapDeformer final : public NodeClass<XWrapDeformer, XDeformer, XFn::kWrapDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    XBase* GetDriverGeometry() const { return Resolve(driverGeometry_); }
    bool SetDriverGeometry(const XBase* geometry) { return SetLink(driverGeometry_, geometry, kGeometry); }

    float GetDropoff() const { return dropoff_; }
    void SetDropoff(float value) { dropoff_ = value; }
    float GetSmoothness() const { return smoothness_; }
    void SetSmoothness(float value) { smoothness_ = value; }
    float GetWeightThreshold() const { return weightThreshold_; }
    void SetWeightThreshold(float value) { weightThreshold_ = value; }
    float GetMaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value) { maxDistance_ = value; }
    std::uint32_t GetInfluenceType() const { return influenceType_; }
    void SetInfluenceType(std::uint32_t value) { influenceType_ = value; }
    std::uint32_t GetNurbsSamples() const { return nurbsSamples_; }
    void SetNurbsSamples(std::uint32_t value) { nurbsSamples_ = value; }

    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    float dropoff_ = 4;
    float smoothness_ = 0;
    float weightThreshold_ = 0;
    float maxDistance_ = 0;
    std::uint32_t influenceType_ = 2;
    std::uint32_t nurbsSamples_ = 10;
    XNodeId driverGeometry_ = 0;
};

using XWrapDeformerProperties = ClassProperties<XWrapDeformer>;

}  // namespace YRT
