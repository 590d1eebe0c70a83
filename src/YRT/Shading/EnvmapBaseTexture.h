#pragma once

#include <YRT/Shading/Texture.h>

namespace YRT {

/// The base of the environment maps.
class XEnvmapBaseTexture : public NodeClass<XEnvmapBaseTexture, XTexture, XFn::kEnvmapBaseTexture> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// Meant to be a 3D placement, though any node is taken.
    XBase* GetPlacement() const { return Resolve(placement_); }
    bool SetPlacement(const XBase* placement);

    /// When the node is the placement, nothing else lets go of it.
    bool NodeDeath(XNodeId id) override;

protected:
    XNodeId placement_ = 0;  // each derived class has its own place for it in text

private:
    friend NodeClass;
    static FieldList Fields();
};

using XEnvmapBaseTextureProperties = ClassProperties<XEnvmapBaseTexture>;

}  // namespace YRT
