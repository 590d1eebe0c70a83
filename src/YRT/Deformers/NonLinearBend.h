#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Bends points along an arc.
class XNonLinearBend final : public NodeClass<XNonLinearBend, XNonLinearDeformer, XFn::kNonLinearBend> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetLowBound() const { return lowBound_; }
    void SetLowBound(float value) { lowBound_ = value; }
    float GetHighBound() const { return highBound_; }
    void SetHighBound(float value) { highBound_ = value; }
    float GetCurvature() const { return curvature_; }
    void SetCurvature(float value) { curvature_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float lowBound_ = -1;
    float highBound_ = 1;
    float curvature_ = 0;
};

using XNonLinearBendProperties = ClassProperties<XNonLinearBend>;

}  // namespace YRT
