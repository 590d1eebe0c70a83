#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that pushes particles away from itself, or pulls them in.
class XRadial final : public NodeClass<XRadial, XField, XFn::kRadial> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetRadialType() const { return radialType_; }
    void SetRadialType(float value) { radialType_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float radialType_ = 0;
};

using XRadialProperties = ClassProperties<XRadial>;

}  // namespace YRT
