#pragma once

#include <YRT/Shading/Specular.h>

namespace YRT {

/// A material with a glossy highlight, which its shininess sizes.
class XPhong final : public NodeClass<XPhong, XSpecular, XFn::kPhong> {
public:
    using NodeClass::NodeClass;

private:
    friend NodeClass;
    static FieldList Fields();
};

}  // namespace YRT
