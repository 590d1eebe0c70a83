#pragma once

#include <YRT/Deformers/NonLinearDeformer.h>

namespace YRT {

/// Widens or tapers points along an axis.
class XNonLinearFlare final : public NodeClass<XNonLinearFlare, XNonLinearDeformer, XFn::kNonLinearFlare> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetLowBound() const { return lowBound_; }
    void SetLowBound(float value) { lowBound_ = value; }
    float GetHighBound() const { return highBound_; }
    void SetHighBound(float value) { highBound_ = value; }
    float GetStartFlareX() const { return startFlareX_; }
    void SetStartFlareX(float value) { startFlareX_ = value; }
    float GetStartFlareZ() const { return startFlareZ_; }
    void SetStartFlareZ(float value) { startFlareZ_ = value; }
    float GetEndFlareX() const { return endFlareX_; }
    void SetEndFlareX(float value) { endFlareX_ = value; }
    float GetEndFlareZ() const { return endFlareZ_; }
    void SetEndFlareZ(float value) { endFlareZ_ = value; }
    float GetCurve() const { return curve_; }
    void SetCurve(float value) { curve_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float lowBound_ = -1;
    float highBound_ = 1;
    float startFlareX_ = 1;
    float startFlareZ_ = 1;
    float endFlareX_ = 1;
    float endFlareZ_ = 1;
    float curve_ = 0;
};

using XNonLinearFlareProperties = ClassProperties<XNonLinearFlare>;

}  // namespace YRT
