#include <YRT/Shading/Lambert.h>

#include <YRT/Shading/BumpMap.h>
#include <YRT/Shading/EnvmapBaseTexture.h>
#include <YRT/Shading/OldMaterial.h>
#include <YRT/Shading/ShadingRows.h>

namespace YRT {

FieldList XLambert::Fields() {
    static constexpr Field kFields[] = {
        MaterialInput<&XLambert::ambient_>(),
        MaterialInput<&XLambert::incandescence_>(),
        MaterialInput<&XLambert::transparency_>(),
        Member<&XLambert::bumpMap_, &XShadingInput::node>("bump_map").Since(4),
        Member<&XLambert::envMap_>("env_map").Since(4),
    };
    return kFields;
}

const XBaseProperties& XLambert::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        InputColour<&XLambert::ambient_>(3, "ambient"),
        InputColour<&XLambert::incandescence_>(4, "emission"),
        InputColour<&XLambert::transparency_>(5, "transparency"),
        Property<XBase*>(6, "bump_map", 0, kBumpMap)
            .Get<&XLambert::GetBumpMap>()
            .Set([](XLambert& lambert, XBase* map) { lambert.SetBumpMap(NodeCast<XBumpMap>(map)); }),
        Property<XBase*>(7, "env_map", 0, kEnvmapBaseTexture)
            .Get<&XLambert::GetEnvMap>()
            .Set([](XLambert& lambert, XBase* map) { lambert.SetEnvMap(NodeCast<XEnvmapBaseTexture>(map)); }),
    };
    static const XLambertProperties properties(XMaterial::Properties(), kRows);
    return properties;
}

XBumpMap* XLambert::GetBumpMap() const { return Resolve<XBumpMap>(bumpMap_.node); }

XEnvmapBaseTexture* XLambert::GetEnvMap() const { return Resolve<XEnvmapBaseTexture>(envMap_); }

void XLambert::ListInputs(InputList& inputs) {
    XMaterial::ListInputs(inputs);
    for (XShadingInput* input : {&ambient_, &incandescence_, &transparency_, &bumpMap_})
        inputs.push_back(input);
}

void XLambert::KeepOldValues(const OldMaterial& old) {
    XMaterial::KeepOldValues(old);
    ambient_ = old.ambient;
    incandescence_ = old.incandescence;
    transparency_ = old.transparency;
    bumpMap_.node = old.bumpMap;
    envMap_ = old.envMap;
}

}  // namespace YRT
