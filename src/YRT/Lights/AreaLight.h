#pragma once

#include <YRT/Lights/ExtendedLight.h>

namespace YRT {

/// Light from a rectangle, which its bone sizes.
class XAreaLight final : public NodeClass<XAreaLight, XExtendedLight, XFn::kAreaLight> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
