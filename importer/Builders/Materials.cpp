#include "importer/Builders/Materials.h"

#include <YRT/Shading/Anisotropic.h>
#include <YRT/Shading/Blinn.h>
#include <YRT/Shading/BumpMap.h>
#include <YRT/Shading/CubeMap.h>
#include <YRT/Shading/LayeredShader.h>
#include <YRT/Shading/Phong.h>
#include <YRT/Shading/PhongE.h>
#include <YRT/Shading/SphereMap.h>
#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnLambertShader.h>
#include <maya/MFnLayeredShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>
#include <maya/MFnReflectShader.h>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Textures.h"
#include "importer/MelCommand.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr const char* kMaterialFailure = "Failed to create material node ";

/// Makes, records and names the function set's kind of shader.
template <class FunctionSet>
MStatus CreateShaderNode(XMaterial& material, FunctionSet& shader) {
    MStatus status;
    const MObject created = shader.create(true, &status);
    IMPORT_TRY(RecordNode(material, shader, created, status));
    return Rename(shader, material.GetName());
}

/// Does nothing for a map of another class, or one that an earlier material has built.
template <class Map>
void CreateMapOnce(XBase* node, MStatus (*create)(Map&), const char* failure) {
    Map* const map = NodeCast<Map>(node);
    if (map && !MyMayaLookup::Find(map) && !create(*map)) MGlobal::displayWarning(failure);
}

void ConnectMaps(const XLambert& lambert) {
    XEnvmapBaseTexture* const environment = lambert.GetEnvMap();
    CreateMapOnce(environment, CreateSphereMap, "Could not create sphere map");
    CreateMapOnce(environment, CreateCubeMap, "Could not create cube map");
    ConnectNodeAttributes(environment, &lambert, "outColor", "rc");

    XBumpMap* const bump = lambert.GetBumpMap();
    if (!bump) return;
    CreateMapOnce(bump, CreateBumpMap, "Could not create bump map");
    MStatus status = ConnectNodeAttributes(bump, &lambert, "outNormal", "normalCamera");
    // Materials that share both maps each ask for this connection.
    if (environment) status = ConnectOnce(bump, environment, "outNormal", "normalCamera");
    if (!status) MGlobal::displayWarning("Could not connect bump map");
}

MStatus SetLambertValues(const XLambert& lambert, MFnLambertShader& shader) {
    IMPORT_CHECK(shader.setAmbientColor(ToColor(lambert.GetAmbient())));
    ConnectTexture(lambert.GetAmbientInput(), lambert, "ambientColor");
    IMPORT_CHECK(shader.setIncandescence(ToColor(lambert.GetEmission())));
    ConnectTexture(lambert.GetEmissionInput(), lambert, "incandescence");
    IMPORT_CHECK(shader.setTransparency(ToColor(lambert.GetTransparency())));
    ConnectTexture(lambert.GetTransparencyInput(), lambert, "transparency");
    ConnectMaps(lambert);
    return MS::kSuccess;
}

MStatus CreateShadingGroup(const MString& shaderName) {
    return Shown(MelCommand("string $sg = `sets -renderable true -noSurfaceShader true -empty")
                     .Flag("-name", shaderName + "SG")
                     .Syntax("`; defaultNavigation -connectToExisting")
                     .Flag("-source", shaderName)
                     .Syntax("-destination $sg")
                     .Run());
}

/// What the Lambert family has in common. Of this, a custom material has only the colour. Creating the
/// shader visible has already listed it with the scene's shaders.
MStatus FinishShader(XMaterial& material, MFnLambertShader& shader) {
    if (const auto* lambert = NodeCast<XLambert>(&material)) IMPORT_TRY(SetLambertValues(*lambert, shader));
    IMPORT_TRY(CreateShadingGroup(shader.name()));
    IMPORT_CHECK(shader.setColor(ToColor(material.GetDiffuse())));
    ConnectTexture(material.GetDiffuseInput(), material, "color");
    return MS::kSuccess;
}

template <class FunctionSet>
MStatus CreateSpecularShader(XSpecular& material, FunctionSet& shader) {
    IMPORT_TRY(CreateShaderNode(material, shader));
    MFnReflectShader reflecting;
    IMPORT_CHECK(reflecting.setObject(shader.object()));
    IMPORT_CHECK(reflecting.setSpecularColor(ToColor(material.GetSpecular())));
    ConnectTexture(material.GetSpecularInput(), material, "specularColor");
    return MS::kSuccess;
}

MStatus CreateLambert(ImportContext&, XMaterial& material) {
    MFnLambertShader shader;
    IMPORT_TRY(CreateShaderNode(material, shader));
    return FinishShader(material, shader);
}

MStatus CreateBlinn(ImportContext&, XBlinn& blinn) {
    MFnBlinnShader shader;
    IMPORT_TRY(CreateSpecularShader(blinn, shader));
    IMPORT_CHECK(shader.setEccentricity(blinn.GetEccentricity()));
    IMPORT_CHECK(shader.setSpecularRollOff(blinn.GetSpecularRollOff()));
    return FinishShader(blinn, shader);
}

MStatus CreatePhong(ImportContext&, XPhong& phong) {
    MFnPhongShader shader;
    IMPORT_TRY(CreateSpecularShader(phong, shader));
    IMPORT_CHECK(shader.setCosPower(phong.GetShininess()));
    return FinishShader(phong, shader);
}

MStatus CreatePhongE(ImportContext&, XPhongE& phong) {
    MFnPhongEShader shader;
    IMPORT_TRY(CreateSpecularShader(phong, shader));
    IMPORT_CHECK(shader.setHighlightSize(phong.GetHighlightSize()));
    IMPORT_CHECK(shader.setRoughness(phong.GetRoughness()));
    return FinishShader(phong, shader);
}

MStatus CreateAnisotropic(ImportContext&, XAnisotropic& material) {
    const auto asColor = [](const XRgba& tangent) { return MColor(tangent.r, tangent.g, tangent.b, 0); };
    MFnAnisotropyShader shader;
    IMPORT_TRY(CreateSpecularShader(material, shader));
    IMPORT_CHECK(shader.setTangentUCamera(asColor(material.GetTangentU())));
    IMPORT_CHECK(shader.setTangentVCamera(asColor(material.GetTangentV())));
    IMPORT_CHECK(shader.setCorrelationX(material.GetCorrelationX()));
    IMPORT_CHECK(shader.setCorrelationY(material.GetCorrelationY()));
    IMPORT_CHECK(shader.setRoughness(material.GetRoughness()));
    IMPORT_CHECK(shader.setRotateAngle(material.GetRotateAngle()));
    IMPORT_CHECK(shader.setRefractiveIndex(material.GetRefractiveIndex()));
    IMPORT_CHECK(shader.setAnisotropicReflectivity(material.GetAnisotropicReflectivity()));
    return FinishShader(material, shader);
}

/// For the materials that are not rebuilt.
MStatus AddEmptyHostLookup(ImportContext&, XMaterial& material) {
    MyMayaLookup::Attach(material);
    return MS::kSuccess;
}

constexpr BuilderRow kMaterialBuilders[] = {
    Builds<CreateAnisotropic>(),
    Builds<CreateBlinn>(),
    Builds<CreatePhong>(),
    Builds<CreatePhongE>(),
    Builds<AddEmptyHostLookup>(XFn::kSurfaceShader),
    Builds<AddEmptyHostLookup>(XFn::kRampShader),
    Builds<AddEmptyHostLookup>(XFn::kUseBackground),
};

MStatus CreateMaterial(ImportContext& context, XMaterial& material) {
    if (material.HasFn(XFn::kLayeredShader)) return MS::kSuccess;  // These have passes of their own.
    const BuilderRow* const row = FindBuilderByType(kMaterialBuilders, material);
    return row ? row->build(context, material) : CreateLambert(context, material);
}

MStatus CreateLayeredShader(ImportContext&, XLayeredShader& layered) {
    MFnLayeredShader shader;
    IMPORT_TRY(CreateShaderNode(layered, shader));
    return Shown(shader.setCompositingFlag(layered.GetIsTexture() ? 1 : 0));
}

struct LayerChannel {
    XShadingNode* (XLayeredShader::*getInput)(std::size_t) const;
    const char* output;
};

/// In the order of the children of a layer's plug.
constexpr LayerChannel kLayerChannels[] = {
    {&XLayeredShader::GetColourLayer, "outColor"},
    {&XLayeredShader::GetTransparencyLayer, "outTransparency"},
    {&XLayeredShader::GetGlowLayer, "outGlowColor"},
};

/// An input that has no Maya node is passed over.
MStatus ConnectLayerInput(const XShadingNode* input, const char* output, const MPlug& destination) {
    const bool isTexture = input && input->HasFn(XFn::kTexPlacement2D);
    const MObject node = isTexture ? GetFileTextureNode(input) : GetHostObject(input);
    if (node.isNull()) return MS::kSuccess;

    MPlug source;
    IMPORT_TRY(FindPlug(node, output, source));
    return Connect(source, destination);
}

MStatus ConnectLayers(ImportContext&, const XLayeredShader& layered) {
    const MObject shader = GetHostObject(&layered);
    if (shader.isNull()) return MS::kSuccess;  // Its failure has been reported.

    MPlug layers;
    IMPORT_CHECK(FindPlug(shader, "cs", layers));
    IMPORT_CHECK(layers.setNumElements(layered.GetNumLayers()));
    for (std::uint32_t i = 0; i < layered.GetNumLayers(); ++i) {
        MStatus status;
        const MPlug layer = layers.elementByLogicalIndex(i, &status);
        IMPORT_CHECK(status);
        unsigned child = 0;
        for (const auto& [getInput, output] : kLayerChannels)
            Shown(ConnectLayerInput((layered.*getInput)(i), output, layer.child(child++)));
    }
    return MS::kSuccess;
}

}  // namespace

MStatus CreateMaterials(ImportContext& context) {
    IMPORT_TRY(BuildEach<XMaterial>(context, CreateMaterial, kMaterialFailure));
    // One layered shader can be a layer of another, so all exist before any is wired.
    IMPORT_TRY(BuildEach<XLayeredShader>(context, CreateLayeredShader, kMaterialFailure));
    return BuildEach<XLayeredShader>(context, ConnectLayers, kMaterialFailure);
}

}  // namespace YRT::Importer
