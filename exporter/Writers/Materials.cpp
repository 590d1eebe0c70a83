#include "exporter/Writers/Materials.h"

#include <maya/MFnLambertShader.h>

#include <algorithm>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/MaterialDetails.h"

namespace YRTExport {
namespace {

/// A colour with the node that drives it, or only a link to such a node.
struct MaterialLine {
    const char* keyword;
    const char* attribute;
    bool isColour = true;
    bool (*accepts)(MFn::Type source) = nullptr;  ///< null: a node of any kind
};
using MaterialLines = std::span<const MaterialLine>;

bool IsBumpKind(MFn::Type kind) { return kind == MFn::kBump; }
bool IsEnvMapKind(MFn::Type kind) { return kind == MFn::kEnvSphere || kind == MFn::kEnvCube; }
bool IsFileTextureKind(MFn::Type kind) { return kind == MFn::kFileTexture; }

constexpr MaterialLine kHwShaderLink{"hw_shader", "hardwareShader", false};
constexpr MaterialLine kBumpMapLink{"bump_map", "normalCamera", false, IsBumpKind};
constexpr MaterialLine kEnvMapLink{"env_map", "rc", false, IsEnvMapKind};
constexpr MaterialLine kColourLine{"colour", "color"};
constexpr MaterialLine kAmbientLine{"ambient_colour", "ambientColor"};
constexpr MaterialLine kIncandescenceLine{"incandescence", "incandescence"};
constexpr MaterialLine kTransparencyLine{"transparency", "transparency"};

constexpr MaterialLine kLambertLines[] = {kHwShaderLink,     kColourLine,  kAmbientLine, kIncandescenceLine,
                                          kTransparencyLine, kBumpMapLink, kEnvMapLink};
constexpr MaterialLine kSpecularLines[] = {
    kHwShaderLink,     kColourLine,  kAmbientLine, kIncandescenceLine,
    kTransparencyLine, kBumpMapLink, kEnvMapLink,  {"specular_colour", "specularColor"}};
constexpr MaterialLine kOutputLines[] = {
    kHwShaderLink, {"colour", "outColor"}, {"transparency", "outTransparency"}};
constexpr MaterialLine kBackgroundLines[] = {kHwShaderLink, kColourLine};
constexpr MaterialLine kCustomMaterialLines[] = {kHwShaderLink, kColourLine, kBumpMapLink, kEnvMapLink};

/// Before version 4 all of Maya's materials have the same lines, whether or not they have the attributes.
constexpr std::array<MaterialLine, 8> OldMaterialLines(const char* colour, const char* specular,
                                                       const char* transparency) {
    return {{{"ambient_color", "ambientColor"},
             {"color", colour},
             {"specular_color", specular},
             kIncandescenceLine,
             {"transparency", transparency},
             kBumpMapLink,
             kEnvMapLink,
             kHwShaderLink}};
}
constexpr auto kOldSpecularLines = OldMaterialLines("color", "specularColor", "transparency");
constexpr auto kOldPhongELines = OldMaterialLines("color", "whiteness", "transparency");
constexpr auto kOldOutputLines = OldMaterialLines("outColor", "specularColor", "outTransparency");
constexpr MaterialLine kOldLambertLines[] = {{"ambient_color", "ambientColor"},
                                             {"color", "color"},
                                             kIncandescenceLine,
                                             kTransparencyLine,
                                             kBumpMapLink,
                                             kEnvMapLink,
                                             kHwShaderLink};
constexpr MaterialLine kOldCustomMaterialLines[] = {kBumpMapLink, kEnvMapLink};

struct MaterialLayout {
    MFn::Type kind;  ///< the node's exact API type
    std::string_view chunkName;
    MaterialLines lines, oldLines;
    bool (*writeDetails)(XFStream& stream, const MObject& material) = nullptr;
};

constexpr MaterialLayout kLambertLayout{MFn::kLambert, "LAMBERT", kLambertLines, kOldLambertLines};
constexpr MaterialLayout kMaterialLayouts[] = {
    kLambertLayout,
    {MFn::kBlinn, "BLINN", kSpecularLines, kOldSpecularLines, WriteBlinnDetails},
    {MFn::kPhong, "PHONG", kSpecularLines, kOldSpecularLines, WritePhongDetails},
    {MFn::kPhongExplorer, "PHONGE", kSpecularLines, kOldPhongELines, WritePhongEDetails},
    {MFn::kAnisotropy, "ANISOTROPIC", kSpecularLines, kOldSpecularLines, WriteAnisotropicDetails},
    {MFn::kSurfaceShader, "SURFACE_SHADER", kOutputLines, kOldOutputLines},
    {MFn::kLayeredShader, "LAYERED_SHADER", kOutputLines, kOldOutputLines, WriteShaderLayers},
    {MFn::kRampShader, "RAMP_SHADER", kOutputLines, kOldSpecularLines, WriteShaderRamps},
    {MFn::kUseBackground, "USE_BACKGROUND", kBackgroundLines, kOldSpecularLines},
};

/// The id of the first acceptable node that drives the attribute; 0 also when there is no such attribute.
bool FindDriverId(const MObject& material, const char* attribute, bool (*accepts)(MFn::Type), int& id) {
    id = 0;
    const MPlug plug = FindPlug(material, attribute);
    if (plug.isNull()) return true;
    MStatus status;
    for (const MPlug& source : ConnectedPlugs(plug, kSources, &status)) {
        if (accepts && !accepts(source.node().apiType())) continue;
        id = GetSceneNodeTable()->GetId(source.node());
        break;
    }
    return Check(status);
}

bool WriteLinkLine(XFStream& stream, const MObject& material, const MaterialLine& line) {
    int id = 0;
    return FindDriverId(material, line.attribute, line.accepts, id) && stream.WriteInt(line.keyword, id);
}

bool WriteColourAttribute(XFStream& stream, const MObject& material, const MaterialLine& line) {
    const bool isOldLayout = gExportOptions->version < 4;
    const char* const link = isOldLayout ? " tex " : " input ";
    const std::string attribute = line.attribute;
    MFloatVector rgb;
    for (unsigned i = 0; i < 3; ++i) {
        const MPlug channel = FindPlug(material, (attribute + "RGB"[i]).c_str());
        if (channel.isNull()) return stream.WriteLine(line.keyword, " 0 0 0 0", link, 0);
        YRT_TRY(channel.getValue(rgb[i]));
    }
    // A base colour that a texture drives reads as black, and would blacken what it is multiplied with.
    constexpr float kNearlyBlack = 0.01f, kMidGrey = 0.6f;
    if (attribute == "color" && std::max({rgb.x, rgb.y, rgb.z}) < kNearlyBlack)
        rgb = MFloatVector(kMidGrey, kMidGrey, kMidGrey);

    int id = 0;
    YRT_TRY(FindDriverId(material, line.attribute, isOldLayout ? IsFileTextureKind : nullptr, id));
    return stream.WriteLine(line.keyword, ' ', rgb, " 1", link, id);
}

bool WriteMaterialAs(XFStream& stream, const MObject& material, const MaterialLayout& layout) {
    YRT_TRY(WriteNodeHeader(stream, material, layout.chunkName));
    for (const MaterialLine& line : gExportOptions->version < 4 ? layout.oldLines : layout.lines)
        YRT_TRY((line.isColour ? WriteColourAttribute : WriteLinkLine)(stream, material, line));
    if (layout.writeDetails) YRT_TRY(layout.writeDetails(stream, material));
    return WriteNodeFooter(stream, material);
}

bool WriteMaterial(XFStream& stream, const MObject& material) {
    const MFn::Type kind = material.apiType();
    for (const MaterialLayout& layout : kMaterialLayouts) {
        if (layout.kind == kind) return WriteMaterialAs(stream, material, layout);
    }
    if (const NewNodeTypeInfo* type = FindNewNodeTypeInfo(material, BaseKind::kMaterial))
        return WriteMaterialAs(stream, material,
                               {kind, type->GetHeader(), kCustomMaterialLines, kOldCustomMaterialLines});

    MStatus derivesFromLambert;
    const MFnLambertShader asLambert(material, &derivesFromLambert);
    return Check(derivesFromLambert) && WriteMaterialAs(stream, material, kLambertLayout);
}

}  // namespace

bool WriteMaterials(XFStream& stream) {
    for (const MObject& material : GetSceneNodeTable()->GetMaterials())
        YRT_TRY(WriteMaterial(stream, material));
    return true;
}

int GetMaterialId(const MObject& shader) {
    const SceneNodeTable& table = *GetSceneNodeTable();
    return table.Contains(NodeFamily::kMaterial, shader) ? table.GetId(shader) : 0;
}

}  // namespace YRTExport
