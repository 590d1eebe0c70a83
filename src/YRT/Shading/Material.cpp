#include <YRT/Shading/Material.h>

#include <YRT/Core/Model.h>
#include <YRT/Shading/HwShaderNode.h>
#include <YRT/Shading/OldMaterial.h>
#include <YRT/Shading/ShadingRows.h>

namespace YRT {
FieldList XMaterial::Fields() {
    static constexpr Field kFields[] = {
        Member<&XMaterial::hardwareShader_>("hw_shader").Since(4),
        MaterialInput<&XMaterial::colour_>(),
    };
    return kFields;
}

const XBaseProperties& XMaterial::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XBase*>(1, "hardwareShader")
            .Get<&XMaterial::GetHardwareShader>()
            .Set<&XMaterial::SetHardwareShader>(),
        InputColour<&XMaterial::colour_>(2, "diffuse"),
    };
    static const XMaterialProperties properties(XBase::Properties(), kRows);
    return properties;
}

XHwShaderNode* XMaterial::GetHardwareShader() const { return Resolve<XHwShaderNode>(hardwareShader_); }

bool XMaterial::SetHardwareShader(const XBase* shader) {
    if (!NodeCast<XHwShaderNode>(shader)) return false;
    hardwareShader_ = shader->GetID();
    return true;
}

bool XMaterial::GetInstances(XInstanceList& instances) const {
    GetModel()->ListMaterialUsers(GetID(), instances);
    return true;
}

std::size_t XMaterial::GetNumUses() const { return GetModel()->CountMaterialUses(GetID()); }

bool XMaterial::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    // Custom materials never had the old layout.
    if (!ReadsOldLayout() || HasFn(kPxMaterialNode)) return true;
    OldMaterial old;
    if (!old.Read(in, GetApiType() != kLambert)) return false;
    KeepOldValues(old);
    return in.Good();
}

bool XMaterial::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (!ReadsOldLayout(io) || HasFn(kPxMaterialNode)) return true;
    OldMaterial old;
    if (!old.Read(io, HasFn(kLambert) != nullptr)) return false;
    KeepOldValues(old);
    return true;
}

void XMaterial::ListInputs(InputList& inputs) { inputs.push_back(&colour_); }

void XMaterial::KeepOldValues(const OldMaterial& old) {
    colour_ = old.colour;
    hardwareShader_ = old.hardwareShader;
}

}  // namespace YRT
