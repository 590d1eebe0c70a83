#pragma once

#include <YRT/Shading/Texture.h>

namespace YRT {

/// A texture whose image roughens the normals of a material.
class XBumpMap final : public NodeClass<XBumpMap, XTexture, XFn::kBumpMap> {
public:
    explicit XBumpMap(XModel* model) : NodeClass(model, 1) {}
    static const XBaseProperties& Properties();

    float GetBumpDepth() const { return bumpDepth_; }
    void SetBumpDepth(float value) { bumpDepth_ = value; }
    XTexPlacement2D* GetPlacement() const { return GetInput(0); }
    bool SetPlacement(const XBase* placement) { return SetInput(placement, 0); }

private:
    friend NodeClass;
    static FieldList Fields();

    float bumpDepth_ = 1;
};

using XBumpMapProperties = ClassProperties<XBumpMap>;

}  // namespace YRT
