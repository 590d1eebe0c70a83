#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// Makes points lag behind a motion and overshoot it.
class XJiggleDeformer final : public NodeClass<XJiggleDeformer, XDeformer, XFn::kJiggleDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    bool GetEnable() const { return enable_ != 0; }
    /// Keeps the low byte.
    void SetEnable(std::int32_t enable) { enable_ = static_cast<std::uint8_t>(enable); }
    const XIndexArray& GetPointIndices() const { return pointIndices_; }
    void SetPointIndices(XIndexArray indices) { pointIndices_ = std::move(indices); }

    bool GetIgnoreTransform() const { return ignoreTransform_; }
    void SetIgnoreTransform(bool value) { ignoreTransform_ = value; }
    float GetForceAlongNormal() const { return forceAlongNormal_; }
    void SetForceAlongNormal(float value) { forceAlongNormal_ = value; }
    float GetForceOnTangent() const { return forceOnTangent_; }
    void SetForceOnTangent(float value) { forceOnTangent_ = value; }
    float GetMotionMultiplier() const { return motionMultiplier_; }
    void SetMotionMultiplier(float value) { motionMultiplier_ = value; }
    float GetStiffness() const { return stiffness_; }
    void SetStiffness(float value) { stiffness_ = value; }
    float GetDamping() const { return damping_; }
    void SetDamping(float value) { damping_ = value; }
    float GetJiggleWeight() const { return jiggleWeight_; }
    void SetJiggleWeight(float value) { jiggleWeight_ = value; }
    float GetDirectionBias() const { return directionBias_; }
    void SetDirectionBias(float value) { directionBias_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    bool ignoreTransform_ = false;
    float forceAlongNormal_ = 1;
    float forceOnTangent_ = 1;
    float motionMultiplier_ = 1;
    float stiffness_ = 0.5f;
    float damping_ = 0.5f;
    float jiggleWeight_ = 1;
    float directionBias_ = 0;
    std::int32_t enable_ = 1;  // a flag, but files may hold any number
    XIndexArray pointIndices_;
};

using XJiggleDeformerProperties = ClassProperties<XJiggleDeformer>;

}  // namespace YRT
