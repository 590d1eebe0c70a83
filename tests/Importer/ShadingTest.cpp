#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ImportShading : public ImportTest {
protected:
    /// A placement, named `name` + "Place", of an image that is named `name`.
    XTexPlacement2D* MakeTexture(const std::string& name) {
        auto& placement = Make<XTexPlacement2D>(name + "Place");
        placement.SetImageIndex(model.GetNumImages());
        XImageData image;
        image.SetName(name);
        image.SetFileName("C:\\maps\\" + name + ".png");
        model.AddImage(std::move(image));
        return &placement;
    }

    /// Pairs of a plug and its source, which is empty for none.
    void ExpectSources(std::initializer_list<std::pair<const char*, const char*>> connections) {
        for (const auto& [plug, source] : connections) EXPECT_EQ(SourceName(plug), source) << plug;
    }

    /// In Maya's internal units.
    void ExpectValues(std::initializer_list<std::pair<const char*, float>> values) {
        for (const auto& [plug, value] : values) EXPECT_FLOAT_EQ(GetPlug(plug).asFloat(), value) << plug;
    }
};

TEST_F(ImportShading, APlacementBecomesTwoJoinedNodes) {
    XTexPlacement2D& place = *MakeTexture("wood");
    place.SetTranslateFrameU(1), place.SetTranslateFrameV(2), place.SetRotateFrame(3);
    place.SetRepeatU(4), place.SetRepeatV(5), place.SetOffsetU(6), place.SetOffsetV(7);
    place.SetRotateUV(8), place.SetNoiseU(9), place.SetNoiseV(10);
    place.SetIsMirroredU(true), place.SetIsWrappedV(true);
    auto& imageless = Make<XTexPlacement2D>("bare");
    imageless.SetImageIndex(7);
    imageless.SetIsMirroredV(true), imageless.SetIsStaggered(true);
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelString("getAttr wood.fileTextureName"), "C:\\maps\\wood.png");
    EXPECT_EQ(MelString("getAttr file1.fileTextureName"), "");
    // The file nodes have these values only through their connections.
    ExpectValues({{"wood.tfu", 1},
                  {"wood.tfv", 2},
                  {"wood.rf", 3},
                  {"wood.reu", 4},
                  {"wood.rev", 5},
                  {"wood.ofu", 6},
                  {"wood.ofv", 7},
                  {"wood.rotateUV", 8},
                  {"wood.nu", 9},
                  {"wood.nv", 10},
                  {"wood.mu", 1},
                  {"wood.mv", 0},
                  {"wood.s", 0},
                  {"wood.wu", 0},
                  {"wood.wv", 1},
                  {"file1.mv", 1},
                  {"file1.s", 1},
                  {"file1.wv", 0}});
    ExpectSources({{"wood.uvCoord", "woodPlace.outUV"}, {"file1.uvFilterSize", "bare.outUvFilterSize"}});
    EXPECT_EQ(MelStrings("listConnections wood").size(), 18u);
}

TEST_F(ImportShading, EachShaderGetsItsOwnValuesAndAShadingGroup) {
    auto& lambert = Make<XLambert>("lambert1");
    lambert.SetDiffuse({0.1f, 0.2f, 0.3f, 1}), lambert.SetAmbient({0.4f, 0, 0, 1});
    lambert.SetEmission({0, 0.6f, 0, 1}), lambert.SetTransparency({0, 0, 0.7f, 1});
    auto& blinn = Make<XBlinn>("metal");
    blinn.SetSpecular({1, 2, 3, 1}), blinn.SetEccentricity(4), blinn.SetSpecularRollOff(5);
    Make<XPhong>("plastic").SetShininess(6);
    auto& phongE = Make<XPhongE>("glass");
    phongE.SetHighlightSize(7), phongE.SetRoughness(8);
    auto& cd = Make<XAnisotropic>("cd");
    cd.SetTangentU({9, 10, 11, 0}), cd.SetTangentV({12, 13, 14, 0}), cd.SetCorrelationX(15);
    cd.SetCorrelationY(16), cd.SetRoughness(17), cd.SetRotateAngle(18), cd.SetRefractiveIndex(19);
    Make<XSurfaceShader>("flat"), Make<XRampShader>("toon"), Make<XUseBackground>("matte");
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    ExpectValues(
        {{"lambert1.cr", 0.5f}, {"lambert2.cr", 0.1f},  {"lambert2.cb", 0.3f}, {"lambert2.acr", 0.4f},
         {"lambert2.ig", 0.6f}, {"lambert2.itb", 0.7f}, {"metal.sr", 1},       {"metal.sb", 3},
         {"metal.ec", 4},       {"metal.sro", 5},       {"plastic.cp", 6},     {"glass.hls", 7},
         {"glass.rn", 8},       {"cd.utnx", 9},         {"cd.utnz", 11},       {"cd.vtny", 13},
         {"cd.sprx", 15},       {"cd.spry", 16},        {"cd.roug", 17},       {"cd.angl", 18},
         {"cd.frfi", 19},       {"cd.arfl", 0}});
    for (const std::string shader : {"lambert2", "metal", "plastic", "glass", "cd"})
        ExpectSources({{(shader + "SG.surfaceShader").c_str(), (shader + ".outColor").c_str()}});
    for (const std::string skipped : {"flat", "toon", "matte"}) EXPECT_FALSE(MelInt("objExists " + skipped));
}

TEST_F(ImportShading, ACustomMaterialBecomesALambertOfItsColour) {
    ASSERT_TRUE(
        ImportText("NEW_NODE\n{\n\tbase_type material\n\ttype_name fur\n\theader FUR\n}\n"
                   "FUR pelt\n{\n\tid 1\n\thw_shader 0\n\tcolour 0.25 0 0 1 input 0\n}\n"));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelString("nodeType pelt"), "lambert");
    ExpectValues({{"pelt.colorR", 0.25f}});
    ExpectSources({{"peltSG.surfaceShader", "pelt.outColor"}});
}

TEST_F(ImportShading, OnlyPlacementsFeedTheChannels) {
    auto& phong = Make<XPhong>("a");
    phong.SetDiffuseInput(MakeTexture("d")), phong.SetAmbientInput(MakeTexture("m"));
    phong.SetEmissionInput(MakeTexture("e")), phong.SetTransparencyInput(MakeTexture("t"));
    phong.SetSpecularInput(MakeTexture("s"));
    Make<XLambert>("b").SetDiffuseInput(&Make<XCubeMap>("cube"));
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    ExpectSources({{"a.color", "d.outColor"},
                   {"a.ambientColor", "m.outColor"},
                   {"a.incandescence", "e.outColor"},
                   {"a.transparency", "t.outColor"},
                   {"a.specularColor", "s.outColor"},
                   {"b.color", ""}});
}

TEST_F(ImportShading, SharedMapsAreBuiltAndPlacedOnce) {
    auto& bump = Make<XBumpMap>("dents");
    bump.SetBumpDepth(0.25f), bump.SetPlacement(MakeTexture("heights"));
    auto& cube = Make<XCubeMap>("room");
    for (std::size_t face = 0; face < XCubeMap::kNumFaces; ++face)
        cube.SetInput(MakeTexture("face" + std::to_string(face)), face);
    cube.SetPlacement(&MakeBone<XTexPlacement3D>("roomPlace"));
    for (const char* name : {"a", "b"}) {
        auto& blinn = Make<XBlinn>(name);
        blinn.SetBumpMap(&bump), blinn.SetEnvMap(&cube);
    }
    auto& sphere = Make<XSphereMap>("sky");
    sphere.SetImage(MakeTexture("clouds"));
    sphere.SetPlacement(&bump);
    Make<XPhong>("c").SetEnvMap(&sphere);
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("ls -type bump2d"), ElementsAre("dents"));
    EXPECT_THAT(MelStrings("ls -type envCube"), ElementsAre("room"));
    ExpectValues({{"dents.bumpDepth", 0.25f}});
    ExpectSources({{"dents.bumpValue", "heights.outAlpha"},
                   {"a.normalCamera", "dents.outNormal"},
                   {"b.normalCamera", "dents.outNormal"},
                   {"room.normalCamera", "dents.outNormal"},
                   {"a.rc", "room.outColor"},
                   {"b.rc", "room.outColor"},
                   {"c.rc", "sky.outColor"},
                   {"room.left", "face0.outColor"},
                   {"room.right", "face1.outColor"},
                   {"room.top", "face2.outColor"},
                   {"room.bottom", "face3.outColor"},
                   {"room.front", "face4.outColor"},
                   {"room.back", "face5.outColor"},
                   {"room.placementMatrix", "roomPlace.worldInverseMatrix[1]"},
                   {"sky.image", "clouds.outColor"},
                   {"sky.placementMatrix", ""}});
}

TEST_F(ImportShading, ALayerThatCannotBeConnectedCostsOnlyItself) {
    auto& outer = Make<XLayeredShader>("a_outer");
    auto& inner = Make<XLayeredShader>("z_inner");
    auto& paint = Make<XLambert>("paint");
    const XTexPlacement2D* const rust = MakeTexture("rust");
    outer.SetIsTexture(1);
    outer.SetNumLayers(4);
    outer.SetLayer(0, rust, rust, rust);
    outer.SetLayer(1, &Make<XSurfaceShader>("flat"), nullptr, nullptr);
    outer.SetLayer(2, &inner, &paint, &paint);
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(shown.warnings, IsEmpty());
    EXPECT_EQ(shown.errors.size(), 1u) << "a file texture has no glow";
    ExpectValues({{"a_outer.compositingFlag", 1}, {"z_inner.compositingFlag", 0}});
    EXPECT_EQ(MelInt("getAttr -size a_outer.inputs"), 4);
    ExpectSources({{"a_outer.cs[0].c", "rust.outColor"},
                   {"a_outer.cs[0].t", "rust.outTransparency"},
                   {"a_outer.cs[1].c", ""},
                   {"a_outer.cs[2].c", "z_inner.outColor"},
                   {"a_outer.cs[2].t", "paint.outTransparency"},
                   {"a_outer.cs[2].g", "paint.outGlowColor"}});
}

TEST_F(ImportShading, NodesThatMayaRefusesCostAWarningEach) {
    auto& sphere = Make<XSphereMap>("sky");
    sphere.SetPlacement(&MakeBone<XTexPlacement3D>("skyPlace"));
    auto& phong = Make<XPhong>("plastic");
    phong.SetDiffuseInput(MakeTexture("wood")), phong.SetEnvMap(&sphere),
        phong.SetBumpMap(&Make<XBumpMap>("dents"));
    Make<XBlinn>("metal");
    host::FailCall("MFnDependencyNode::create");
    host::FailCall("MFnBlinnShader::create");
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(shown.warnings,
                ElementsAre("Failed to create texture node woodPlace", "Failed to create material node metal",
                            "Could not create sphere map", "Could not create bump map",
                            "Could not connect bump map"));
    ExpectSources({{"plasticSG.surfaceShader", "plastic.outColor"}, {"plastic.color", ""}});
}

TEST_F(ImportShading, AMaterialsNameRunsNothing) {
    Make<XLambert>("x\"`;createNode`transform;");
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MadeNodes("transform"), IsEmpty());
    EXPECT_THAT(MelStrings("ls -type shadingEngine"), Contains(testing::EndsWith("transform_SG")));
}

}  // namespace
}  // namespace YRT::Importer
