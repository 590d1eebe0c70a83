#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Squashes or stretches points along an axis.
class XNonLinearSquash final : public NodeClass<XNonLinearSquash, XNonLinearDeformer, XFn::kNonLinearSquash> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetLowBound() const { return lowBound_; }
    void SetLowBound(float value) { lowBound_ = value; }
    float GetHighBound() const { return highBound_; }
    void SetHighBound(float value) { highBound_ = value; }
    float GetStartSmoothness() const { return startSmoothness_; }
    void SetStartSmoothness(float value) { startSmoothness_ = value; }
    float GetEndSmoothness() const { return endSmoothness_; }
    void SetEndSmoothness(float value) { endSmoothness_ = value; }
    float GetMaxExpandPos() const { return maxExpandPos_; }
    void SetMaxExpandPos(float value) { maxExpandPos_ = value; }
    float GetExpand() const { return expand_; }
    void SetExpand(float value) { expand_ = value; }
    float GetFactor() const { return factor_; }
    void SetFactor(float value) { factor_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float lowBound_ = -1;
    float highBound_ = 1;
    float startSmoothness_ = 0;
    float endSmoothness_ = 0;
    float maxExpandPos_ = 0.5f;
    float expand_ = 1;
    float factor_ = 0;
};

using XNonLinearSquashProperties = ClassProperties<XNonLinearSquash>;

}  // namespace YRT
