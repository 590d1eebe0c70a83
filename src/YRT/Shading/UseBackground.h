#pragma once

#include <YRT/Shading/Material.h>

namespace YRT {

/// A material that shows what lies behind it.
class XUseBackground final : public NodeClass<XUseBackground, XMaterial, XFn::kUseBackground> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
