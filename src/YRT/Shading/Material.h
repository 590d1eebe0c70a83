#pragma once

#include <YRT/Shading/ShadingNode.h>

namespace YRT {

/// The base of everything that an instance can be shaded with.
class XMaterial : public NodeClass<XMaterial, XShadingNode, XFn::kMaterial> {
public:
    using NodeClass::NodeClass;

    /// Appends the instances that use this material, each once for every group that does.
    bool GetInstances(XInstanceList& instances) const;
    /// How many GetInstances would append.
    std::size_t GetNumUses() const;
};

}  // namespace YRT
