#pragma once

#include <YRT/Shading/EnvmapBaseTexture.h>

namespace YRT {

/// An environment map of one image.
class XSphereMap final : public NodeClass<XSphereMap, XEnvmapBaseTexture, XFn::kSphereMap> {
public:
    explicit XSphereMap(XModel* model) : NodeClass(model, 1) {}
    static const XBaseProperties& Properties();

    XTexPlacement2D* GetImage() const { return GetInput(0); }
    /// What is no 2D placement empties the slot.
    bool SetImage(const XBase* placement);

private:
    friend NodeClass;
    static FieldList Fields();
};

using XSphereMapProperties = ClassProperties<XSphereMap>;

}  // namespace YRT
