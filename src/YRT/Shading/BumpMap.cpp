#include <YRT/Shading/BumpMap.h>

#include <YRT/Shading/ShadingRows.h>
#include <YRT/Shading/TexPlacement2D.h>

namespace YRT {

FieldList XBumpMap::Fields() {
    static constexpr Field kFields[] = {
        Member<&XBumpMap::bumpDepth_>("bump_depth"),
        Member<&XBumpMap::slots_>("texture_id", TextureSlot<0>{}).TextOnly(),
    };
    return kFields;
}

const XBaseProperties& XBumpMap::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "bump_depth", kPropAnimatable).Member<&XBumpMap::bumpDepth_>(),
        Property<XBase*>(2, "placement", 0, kTexPlacement2D)
            .Get<&XBumpMap::GetPlacement>()
            .Set<&XBumpMap::SetPlacement>(),
    };
    static const XBumpMapProperties properties(XTexture::Properties(), kRows);
    return properties;
}

}  // namespace YRT
