#include "Support/ExportTest.h"

namespace {

using testing::HasSubstr;

const host::NodeTypes kOtherMaterialTypes{
    {.name = "velvetShader", .base = "lambert", .fn = MFn::kPluginDependNode},
    {.name = "toonShader",
     .fn = MFn::kPluginDependNode,
     .attributes = {host::attr::Color("color", "c", {0, 1, 0}), host::attr::Color("outColor", "oc")}},
};

class ExportMaterials : public ExportTest {
protected:
    /// A material on a cube of its own, so that it is collected.
    void MakeMaterial(const std::string& type, const std::string& name) {
        Mel("createNode " + type + " -n " + name + "; polyCube -n " + name +
            "Cube; sets -renderable true -nss true -empty -n " + name + "SG; connectAttr " + name +
            ".outColor " + name + "SG.surfaceShader; sets -fe " + name + "SG " + name + "Cube;");
    }

    /// What follows the id line of a chunk.
    static std::string Body(const std::string& text, const std::string& head) {
        const std::string chunk = Chunk(text, head);
        return chunk.empty() ? "no " + head : chunk.substr(chunk.find('\n', chunk.find("\tid ")) + 1);
    }
};

TEST_F(ExportMaterials, EachKindLoadsInBothVersionsWithItsValues) {
    for (const char* type : {"lambert", "blinn", "phong", "phongE", "anisotropic", "surfaceShader",
                             "useBackground", "layeredShader", "rampShader", "velvetShader"})
        MakeMaterial(type, std::string("my_") + type);
    Mel(R"(setAttr my_lambert.color 0.25 0.5 1; setAttr my_lambert.ambientColor 0.5 0 0; setAttr my_lambert.incandescence 0 0.5 0;
           setAttr my_lambert.transparency 0 0 0.5; setAttr my_blinn.ec 0.125; setAttr my_blinn.sro 0.375; setAttr my_blinn.sc 1 1 0;
           setAttr my_phong.cp 64; setAttr my_phong.color 0.005 0 0; setAttr my_phongE.rn 0.25; setAttr my_phongE.hls 0.75;
           setAttr my_phongE.wn 0 1 1; setAttr my_anisotropic.angle 45; setAttr my_anisotropic.arfl 0;
           setAttr my_surfaceShader.ot 0.5 0.5 0; setAttr my_velvetShader.color 1 0 1;)");

    for (const std::string options : {"-yrt_version=3;", "", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad(options);
        const auto& lambert = Get<YRT::XLambert>("my_lambert");
        EXPECT_EQ(lambert.GetDiffuse(), (YRT::XRgba{0.25f, 0.5f, 1, 1}));
        EXPECT_EQ(lambert.GetAmbient(), (YRT::XRgba{0.5f, 0, 0, 1}));
        EXPECT_EQ(lambert.GetEmission(), (YRT::XRgba{0, 0.5f, 0, 1}));
        EXPECT_EQ(lambert.GetTransparency(), (YRT::XRgba{0, 0, 0.5f, 1}));
        EXPECT_EQ(Get<YRT::XBlinn>("my_blinn").GetEccentricity(), 0.125f);
        EXPECT_EQ(Get<YRT::XBlinn>("my_blinn").GetSpecularRollOff(), 0.375f);
        EXPECT_EQ(Get<YRT::XBlinn>("my_blinn").GetSpecular(), (YRT::XRgba{1, 1, 0, 1}));
        EXPECT_EQ(Get<YRT::XPhong>("my_phong").GetShininess(), 64);
        EXPECT_EQ(Get<YRT::XPhong>("my_phong").GetDiffuse(), (YRT::XRgba{0.6f, 0.6f, 0.6f, 1}));
        EXPECT_EQ(Get<YRT::XPhongE>("my_phongE").GetRoughness(), 0.25f);
        EXPECT_EQ(Get<YRT::XPhongE>("my_phongE").GetHighlightSize(), 0.75f);
        EXPECT_EQ(Get<YRT::XPhongE>("my_phongE").GetSpecular().g, options == "-yrt_version=3;" ? 1 : 0.5f);
        EXPECT_EQ(Get<YRT::XAnisotropic>("my_anisotropic").GetRotateAngle(), 45);
        EXPECT_EQ(Get<YRT::XAnisotropic>("my_anisotropic").GetCorrelationX(), 13);
        EXPECT_FALSE(Get<YRT::XAnisotropic>("my_anisotropic").GetAnisotropicReflectivity());
        EXPECT_EQ(Get<YRT::XSurfaceShader>("my_surfaceShader").GetDiffuse(), (YRT::XRgba{0, 0, 0, 1}));
        EXPECT_EQ(Get<YRT::XSurfaceShader>("my_surfaceShader").GetTransparency(),
                  (YRT::XRgba{0.5f, 0.5f, 0, 1}));
        EXPECT_EQ(Get<YRT::XUseBackground>("my_useBackground").GetDiffuse(), (YRT::XRgba{0, 0, 0, 0}));
        EXPECT_EQ(Get<YRT::XLayeredShader>("my_layeredShader").GetNumLayers(), 0u);
        EXPECT_TRUE(Get<YRT::XRampShader>("my_rampShader").GetRamps().colour.empty());
        EXPECT_EQ(Get<YRT::XLambert>("my_velvetShader").GetDiffuse(), (YRT::XRgba{1, 0, 1, 1}));
    }
}

TEST_F(ExportMaterials, LinksNameOnlyTheKindsOfNodeThatTheVersionKnows) {
    MakeMaterial("phong", "skin");
    Mel(R"(createNode file -n image; connectAttr image.outColor skin.color;
           createNode layeredTexture -n stack; connectAttr stack.outColor skin.transparency;
           createNode bump2d -n bump; connectAttr bump.outNormal skin.normalCamera;
           createNode envSphere -n sky; connectAttr sky.outColor skin.rc;)");
    const auto idAfter = [&](const std::string& text, const char* keyword) {
        const std::string body = Body(text, "PHONG skin");
        const std::size_t end = body.find('\n', body.find(keyword)), start = body.rfind(' ', end) + 1;
        return body.substr(start, end - start);
    };

    for (const int version : {3, 4}) {
        Init("-yrt_version=" + std::to_string(version) + ";-textures=0;");
        Mel("yrtExport skin");
        ASSERT_TRUE(Save());
        const std::string text = SceneText();
        const auto idOf = [&](const std::string& name) {
            return std::to_string(MelInt("getDataID " + name));
        };
        EXPECT_NE(idAfter(text, "\tcolo"), "0");
        EXPECT_EQ(idAfter(text, "\tcolo"), idOf("image"));
        EXPECT_EQ(idAfter(text, "\ttransparency"), version == 3 ? "0" : idOf("stack"));
        EXPECT_EQ(idAfter(text, "\tbump_map"), idOf("bump"));
        EXPECT_EQ(idAfter(text, "\tenv_map"), idOf("sky"));
        Mel("yrtTerminate");
    }
}

TEST_F(ExportMaterials, LayersKeepTheirOrderAcrossGaps) {
    MakeMaterial("layeredShader", "stack");
    Mel(R"(createNode lambert -n upper; createNode lambert -n haze; setAttr stack.cf 1; connectAttr haze.outColor "stack.inputs[5].glowColor";
           connectAttr upper.outColor "stack.inputs[2].color"; setAttr "stack.inputs[2].transparency" 0.5 0.25 0;)");
    for (const char* options : {"-yrt_version=3;", ""}) {
        ExportAndLoad(options);
        const auto& stack = Get<YRT::XLayeredShader>("stack");
        ASSERT_EQ(stack.GetNumLayers(), 2u);
        EXPECT_TRUE(stack.GetIsTexture());
        EXPECT_EQ(stack.GetColourLayer(0), &Get("upper"));
        EXPECT_EQ(stack.GetColourLayer(1), nullptr);
        EXPECT_EQ(stack.GetGlowLayer(1), &Get("haze"));
    }
    EXPECT_EQ(Get<YRT::XLayeredShader>("stack").GetLayers()[0].transparency.value,
              (YRT::XRgba{0.5f, 0.25f, 0, 1}));
}

TEST_F(ExportMaterials, RampsHaveAWordForEveryInterpolation) {
    MakeMaterial("rampShader", "ramp");
    Mel(R"(setAttr "ramp.clr[0].clrc" 1 0 0; setAttr "ramp.clr[0].clri" 2; setAttr "ramp.clr[3].clrp" 0.5; setAttr "ramp.clr[3].clri" 9;
           setAttr "ramp.rfl[0].rflfv" 0.25; setAttr "ramp.rfl[0].rfli" 1;)");
    EXPECT_THAT(
        Body(ExportAndLoad(), "RAMP_SHADER ramp"),
        HasSubstr(
            "\tcolour_ramp 2\n\t\tvalue 1 0 0 1 input 0\n\t\tposition 0\n\t\tinterp_type kSmooth\n\n"
            "\t\tvalue 0 0 0 1 input 0\n\t\tposition 0.5\n\t\tinterp_type kInvalid\n\n"
            "\tspecular_ramp 0\n\n\ttransparency_ramp 0\n\n\temission_ramp 0\n\n\tenvironment_ramp 0\n\n"
            "\tspecular_roll_off_ramp 0\n\n"
            "\treflectivity_ramp 1\n\t\tvalue 0.25\n\t\tposition 0\n\t\tinterp_type kLinear\n}\n"));
}

TEST_F(ExportMaterials, ADeclaredMaterialBeginsWithWhatItsVersionsReaderExpects) {
    SetOptionsFile("NewNode{ _type = 'toonShader', _base = 'material', _header = 'TOON' }");
    MakeMaterial("toonShader", "toon");

    EXPECT_THAT(Body(ExportAndLoad("-yrt_version=3;"), "TOON toon"),
                testing::StartsWith("\tbump_map 0\n\tenv_map 0\n"));
    EXPECT_THAT(Body(ExportAndLoad(), "TOON toon"),
                testing::StartsWith("\thw_shader 0\n\tcolour 0 1 0 1 input 0\n\tbump_map 0\n\tenv_map 0\n"));
    EXPECT_EQ(Get<YRT::XMaterial>("toon").GetDiffuse(), (YRT::XRgba{0, 1, 0, 1}));
}

}  // namespace
