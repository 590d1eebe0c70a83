#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Twists points around an axis.
class XNonLinearTwist final : public NodeClass<XNonLinearTwist, XNonLinearDeformer, XFn::kNonLinearTwist> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetLowBound() const { return lowBound_; }
    void SetLowBound(float value) { lowBound_ = value; }
    float GetHighBound() const { return highBound_; }
    void SetHighBound(float value) { highBound_ = value; }
    float GetStartAngle() const { return startAngle_; }
    void SetStartAngle(float value) { startAngle_ = value; }
    float GetEndAngle() const { return endAngle_; }
    void SetEndAngle(float value) { endAngle_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float lowBound_ = -1;
    float highBound_ = 1;
    float startAngle_ = 0;
    float endAngle_ = 0;
};

using XNonLinearTwistProperties = ClassProperties<XNonLinearTwist>;

}  // namespace YRT
