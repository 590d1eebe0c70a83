#pragma once

#include <YRT/Shading/Specular.h>

namespace YRT {

/// A material with a softer highlight than a Phong's.
class XPhongE final : public NodeClass<XPhongE, XSpecular, XFn::kPhongE> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetHighlightSize() const { return highlightSize_; }
    void SetHighlightSize(float value) { highlightSize_ = value; }
    float GetRoughness() const { return roughness_; }
    void SetRoughness(float value) { roughness_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float highlightSize_ = 0;
    float roughness_ = 0;
};

using XPhongEProperties = ClassProperties<XPhongE>;

}  // namespace YRT
