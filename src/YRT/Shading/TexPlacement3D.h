#pragma once

#include <YRT/Rigging/Bone.h>

namespace YRT {

/// The transform that places an environment map.
class XTexPlacement3D final : public NodeClass<XTexPlacement3D, XBone, XFn::kTexPlacement3D> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
