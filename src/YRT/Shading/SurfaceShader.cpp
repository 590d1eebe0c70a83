#include <YRT/Shading/SurfaceShader.h>

#include <YRT/Shading/OldMaterial.h>
#include <YRT/Shading/ShadingRows.h>

namespace YRT {

FieldList XSurfaceShader::Fields() {
    static constexpr Field kFields[] = {
        MaterialInput<&XSurfaceShader::transparency_>(),
    };
    return kFields;
}

const XBaseProperties& XSurfaceShader::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        InputColour<&XSurfaceShader::transparency_>(3, "transparency"),
    };
    static const XSurfaceShaderProperties properties(XMaterial::Properties(), kRows);
    return properties;
}

void XSurfaceShader::ListInputs(InputList& inputs) {
    XMaterial::ListInputs(inputs);
    inputs.push_back(&transparency_);
}

void XSurfaceShader::KeepOldValues(const OldMaterial& old) {
    XMaterial::KeepOldValues(old);
    transparency_ = old.transparency;
}

}  // namespace YRT
