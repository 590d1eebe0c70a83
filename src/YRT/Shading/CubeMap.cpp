#include <YRT/Shading/CubeMap.h>

#include <YRT/Shading/ShadingRows.h>
#include <YRT/Shading/TexPlacement2D.h>

namespace YRT {

FieldList XCubeMap::Fields() {
    static constexpr Field kFields[] = {
        Member<&XCubeMap::dynamic_>("dynamic"),
        Member<&XCubeMap::placement_>("placement").TextOnly(),
    };
    return kFields;
}

FieldList XCubeMap::FaceFields() {
    static constexpr Field kFields[] = {
        Member<&XCubeMap::slots_>("left", TextureSlot<kLeft>{}),
        Member<&XCubeMap::slots_>("right", TextureSlot<kRight>{}),
        Member<&XCubeMap::slots_>("top", TextureSlot<kTop>{}),
        Member<&XCubeMap::slots_>("bottom", TextureSlot<kBottom>{}),
        Member<&XCubeMap::slots_>("front", TextureSlot<kFront>{}),
        Member<&XCubeMap::slots_>("back", TextureSlot<kBack>{}),
    };
    return kFields;
}

const XBaseProperties& XCubeMap::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<bool>(2, "dynamic").Member<&XCubeMap::dynamic_>(),
        Property<XBase*>(3, "left", 0, kTexPlacement2D).Get<&XCubeMap::GetLeft>().Set<&XCubeMap::SetLeft>(),
        Property<XBase*>(4, "right", 0, kTexPlacement2D)
            .Get<&XCubeMap::GetRight>()
            .Set<&XCubeMap::SetRight>(),
        Property<XBase*>(5, "top", 0, kTexPlacement2D).Get<&XCubeMap::GetTop>().Set<&XCubeMap::SetTop>(),
        Property<XBase*>(6, "bottom", 0, kTexPlacement2D)
            .Get<&XCubeMap::GetBottom>()
            .Set<&XCubeMap::SetBottom>(),
        Property<XBase*>(7, "front", 0, kTexPlacement2D)
            .Get<&XCubeMap::GetFront>()
            .Set<&XCubeMap::SetFront>(),
        Property<XBase*>(8, "back", 0, kTexPlacement2D).Get<&XCubeMap::GetBack>().Set<&XCubeMap::SetBack>(),
    };
    static const XCubeMapProperties properties(XEnvmapBaseTexture::Properties(), kRows);
    return properties;
}

bool XCubeMap::ReadChunk(TextReader& in) {
    return NodeClass::ReadChunk(in) && (dynamic_ || ReadFields(FaceFields(), *this, in));
}

bool XCubeMap::WriteChunk(TextWriter& out) const {
    return NodeClass::WriteChunk(out) && (dynamic_ || WriteFields(FaceFields(), *this, out));
}

}  // namespace YRT
