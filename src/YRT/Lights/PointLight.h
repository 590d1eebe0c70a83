#pragma once

#include <YRT/Lights/ExtendedLight.h>

namespace YRT {

/// Light from one point, in all directions.
class XPointLight final : public NodeClass<XPointLight, XExtendedLight, XFn::kPointLight> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
