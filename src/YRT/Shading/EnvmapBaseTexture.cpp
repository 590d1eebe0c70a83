#include <YRT/Shading/EnvmapBaseTexture.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XEnvmapBaseTexture::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XEnvmapBaseTexture::placement_>(),
    };
    return kFields;
}

const XBaseProperties& XEnvmapBaseTexture::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XBase*>(1, "placement", 0, kTexPlacement3D)
            .Get<&XEnvmapBaseTexture::GetPlacement>()
            .Set<&XEnvmapBaseTexture::SetPlacement>(),
    };
    static const XEnvmapBaseTextureProperties properties(XTexture::Properties(), kRows);
    return properties;
}

bool XEnvmapBaseTexture::SetPlacement(const XBase* placement) {
    placement_ = IdOf(placement);
    return true;
}

bool XEnvmapBaseTexture::NodeDeath(XNodeId id) {
    if (id != placement_) return XTexture::NodeDeath(id);
    placement_ = 0;
    return true;
}

}  // namespace YRT
