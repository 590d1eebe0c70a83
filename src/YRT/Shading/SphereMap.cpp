#include <YRT/Shading/SphereMap.h>

#include <YRT/Shading/ShadingRows.h>
#include <YRT/Shading/TexPlacement2D.h>

namespace YRT {

FieldList XSphereMap::Fields() {
    static constexpr Field kFields[] = {
        Member<&XSphereMap::slots_>("image", TextureSlot<0>{}).TextOnly(),
        Member<&XSphereMap::placement_>("placement").TextOnly(),
    };
    return kFields;
}

const XBaseProperties& XSphereMap::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XBase*>(2, "image", 0, kTexPlacement2D)
            .Get<&XSphereMap::GetImage>()
            .Set<&XSphereMap::SetImage>(),
    };
    static const XSphereMapProperties properties(XEnvmapBaseTexture::Properties(), kRows);
    return properties;
}

bool XSphereMap::SetImage(const XBase* placement) {
    return SetInput(NodeCast<XTexPlacement2D>(placement), 0);
}

}  // namespace YRT
