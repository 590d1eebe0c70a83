#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that pushes particles in one direction.
class XUniform final : public NodeClass<XUniform, XField, XFn::kUniform> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetDirection() const { return direction_; }
    void SetDirection(const XVec3& value) { direction_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 direction_;
};

using XUniformProperties = ClassProperties<XUniform>;

}  // namespace YRT
