// Lights, cameras, locators and render volumes.

#include <numbers>

#include "Support/ExportTest.h"

namespace {

using testing::IsEmpty;

class ExportShapes : public ExportTest {
protected:
    static constexpr double kDegree = std::numbers::pi / 180;

    /// An attribute, a value for it in UI units, and the library's property that gets it times the factor.
    struct Value {
        std::string attribute;
        double value;
        std::string property;
        double factor = 1;
    };
    struct Kind {
        std::string type;
        YRT::XFn::Type loadsAs;
        std::vector<Value> values;
    };

    static std::vector<Value> WithShadows(std::vector<Value> values) {
        values.insert(values.end(), {{"intensity", 1.5, "intensity"},
                                     {"lightRadius", 0.7, "shadow_radius"},
                                     {"decayRate", 1, "decay_rate"},
                                     {"dmapFilterSize", 5, "depth_map_filter_size"},
                                     {"dmapResolution", 256, "depth_map_resolution"},
                                     {"dmapBias", 0.02, "depth_map_bias"}});
        return values;
    }

    /// Each is a node named "my_" and its type, below a transform with the scale 2, 3, 7.
    const std::vector<Kind> kinds = {
        {"locator", YRT::XFn::kLocator, {}},
        {"renderBox",
         YRT::XFn::kVolumeBox,
         {{"sizeX", 1.5, "x_size", 2}, {"sizeY", 2.5, "y_size", 3}, {"sizeZ", 3.5, "z_size", 7}}},
        {"renderCone",
         YRT::XFn::kVolumeCone,
         {{"coneAngle", 30, "angle", kDegree}, {"coneCap", 5, "cap", 3}}},
        {"renderSphere", YRT::XFn::kVolumeSphere, {{"radius", 2.5, "radius", 4}}},
        {"camera", YRT::XFn::kCamera, {{"nearClipPlane", 0.5, "near", 7}, {"farClipPlane", 60, "far", 7}}},
        {"ambientLight", YRT::XFn::kAmbientLight, {{"intensity", 0.5, "intensity"}}},
        {"areaLight", YRT::XFn::kAreaLight, WithShadows({})},
        {"pointLight", YRT::XFn::kPointLight, WithShadows({})},
        {"directionalLight", YRT::XFn::kDirectionalLight, WithShadows({{"lightAngle", 12, "shadow_angle"}})},
        {"spotLight", YRT::XFn::kSpotLight,
         WithShadows({{"coneAngle", 50, "cone_angle", kDegree},
                      {"penumbraAngle", -4, "penumbra_angle", kDegree},
                      {"dropoff", 9, "drop_off"},
                      {"leftBarnDoor", 11, "left_barn_door_angle", kDegree},
                      {"rightBarnDoor", 13, "right_barn_door_angle", kDegree},
                      {"topBarnDoor", 15, "top_barn_door_angle", kDegree},
                      {"bottomBarnDoor", 17, "bottom_barn_door_angle", kDegree}})},
        {"volumeLight", YRT::XFn::kVolumeLight,
         WithShadows({{"arc", 90, "arc"}, {"coneEndRadius", 0.25, "cone_end_radius"}})},
    };

    /// Every value doubles from frame 1 to frame 2.
    void MakeAllKinds() {
        Mel("playbackOptions -min 1 -max 2; createNode transform -n holder; setAttr holder.scale 2 3 7;");
        for (const Kind& kind : kinds) {
            Mel("createNode " + kind.type + " -n my_" + kind.type + " -p holder");
            for (const Value& row : kind.values) {
                for (const int frame : {1, 2}) {
                    Mel("setKeyframe -t " + std::to_string(frame) + " -v " +
                        std::to_string(frame * row.value) + " my_" + kind.type + '.' + row.attribute);
                }
            }
        }
        Mel("setAttr my_spotLight.barnDoors 1");
    }

    std::size_t CountShapesOfHolder() const {
        YRT::XInstanceList instances;
        Get<YRT::XBone>("holder").GetInstances(instances);
        return instances.size();
    }

    void ExpectAllKinds() {
        EXPECT_EQ(CountShapesOfHolder(), kinds.size());
        for (const Kind& kind : kinds) {
            const YRT::XBase& node = Get("my_" + kind.type);
            EXPECT_EQ(node.GetApiType(), kind.loadsAs) << kind.type;
            for (const Value& row : kind.values) {
                float value = 0;
                node.GetProperties()->GetFloat(&node, node.GetPropertyId(row.property), value);
                EXPECT_NEAR(value, row.value * row.factor, 1e-5) << kind.type << ' ' << row.property;
            }
        }
    }
};

TEST_F(ExportShapes, EveryKindCarriesItsValuesUnderTheExportScale) {
    MakeAllKinds();
    for (const char* options : {"-yrt_version=3;", "-yrt_version=4;", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad(options);
        ExpectAllKinds();
    }
}

TEST_F(ExportShapes, ATakeSamplesTheSameValues) {
    MakeAllKinds();
    Mel("setAttr my_camera.cameraAperture 2 1; setAttr my_ambientLight.shadowColor 0.1 0.2 0.3;"
        "setKeyframe -t 1 -v 25.4 my_camera.fl; setKeyframe -t 2 -v 12.7 my_camera.fl;"
        "setKeyframe -t 1 -v 0 my_ambientLight.colorG; setKeyframe -t 2 -v 0.5 my_ambientLight.colorG;");
    ExportAndLoad("-yrt_new_anims=1;");
    for (const Kind& kind : kinds) {
        for (const Value& row : kind.values) {
            const double first = row.value * row.factor;
            EXPECT_THAT(SamplesOf(InTake("my_" + kind.type, row.property)),
                        FloatsNear({first, 2 * first}, 1e-5))
                << kind.type << ' ' << row.property;
        }
    }
    EXPECT_THAT(SamplesOf(InTake("my_camera", "aspect")), FloatsNear({2}));
    EXPECT_THAT(SamplesOf(InTake("my_camera", "horiz_aspect")), FloatsNear({1.570796, 2.214297}, 1e-5));
    EXPECT_THAT(SamplesOf(InTake("my_camera", "vert_aspect")), FloatsNear({0.927295, 1.570796}, 1e-5));
    EXPECT_THAT(SamplesOf(InTake("my_ambientLight", "colour")), FloatsNear({1, 0, 1, 1, 1, 0.5, 1, 1}));
    EXPECT_THAT(SamplesOf(InTake("my_ambientLight", "shadow_colour")), FloatsNear({0.1, 0.2, 0.3, 1}));
}

TEST_F(ExportShapes, ACycleListsTheCurvesOfALightThatIsDeclaredAnimated) {
    SetOptionsFile("ExtendedNode{_type = 'ambientLight', _anim = true, intensity = 'float'}");
    MakeAllKinds();
    ExportAndLoad("-animTakeOptions=3;");
    const auto& lists = model.GetAnimCycle(0)->GetAnimCurveLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].GetNodeId(), Get("my_ambientLight").GetID());
    EXPECT_EQ(lists[0].GetCurves().at(0).GetKeys().size(), 2u);
}

TEST_F(ExportShapes, AnImportedSceneExportsTheSameValues) {
    MakeAllKinds();
    Export("-anim=0;");
    ImportIntoNewScene();
    // The importer leaves a volume light's own values alone.
    Mel("setAttr my_volumeLight.arc 90; setAttr my_volumeLight.coneEndRadius 0.25;");
    ExportAndLoad();
    EXPECT_THAT(shown.errors, IsEmpty());
    ExpectAllKinds();
}

TEST_F(ExportShapes, ChunksAreSpelledAsTheFormatSays) {
    Mel(R"(createNode ambientLight -n sky; createNode spotLight -n spot; createNode volumeLight -n fog;
           setAttr sky.color 0.1 0.2 0.3; setAttr sky.shadowColor 0.4 0.5 0.6; setAttr sky.ambientShade 0.7;
           setAttr sky.castSoftShadows 1; setAttr sky.shadowRadius 8;
           setAttr spot.emitDiffuse 0; setAttr spot.useDepthMapShadows 1; setAttr spot.useDecayRegions 1;
           setAttr spot.sd1 0.5; setAttr spot.ed2 7; setAttr spot.ed3 11;
           setAttr fog.castSoftShadows 1; setAttr fog.emitAmbient 1; setAttr fog.emitSpecular 0;
           setAttr fog.crg[4].crgp 0.5; setAttr fog.crg[4].crgc 0.25 0.5 0.75; setAttr fog.crg[4].crgi 2;
           setAttr fog.pen[0].peni 3; setAttr fog.pen[1].peni 9;
           createNode camera -n eye; setAttr eye.cameraAperture 2 1; setAttr eye.focalLength 25.4;)");
    const std::string text = ExportAndLoad();
    const std::string skyColours = "\tcolour 0.1 0.2 0.3\n\tintensity 1\n\tshadow_colour 0.4 0.5 0.6\n";
    const std::string skyValues = "\tambient_shade 0.7\n\tcast_soft_shadows 1\n\tshadow_radius 8\n}\n";
    const std::string decay =
        "\tshadow_radius 0\n\tdecay_rate 0\n\tdepth_map_filter_size 1\n\tdepth_map_resolution 512\n"
        "\tdepth_map_bias 0.001\n";
    const std::pair<std::string, std::string> endings[] = {
        {"AMBIENT_LIGHT sky",
         skyColours + "\temit_ambient 1\n\temit_diffuse 1\n\temit_specular 0\n" + skyValues},
        {"SPOT_LIGHT spot",
         "\temit_ambient 0\n\temit_diffuse 0\n\temit_specular 1\n\tuse_depth_map_shadows "
         "1\n\tcast_soft_shadows 0\n" +
             decay +
             "\tcone_angle 0.698132\n\tpenumbra_angle 0\n\tdrop_off 0\n\tbarn_doors 0\n"
             "\t\tleft_barn_door_angle 0.349066\n\t\tright_barn_door_angle 0.349066\n"
             "\t\ttop_barn_door_angle 0.349066\n\t\tbottom_barn_door_angle 0.349066\n"
             "\tuse_decay_regions 1\n\tdecay_1 0.5 2\n\tdecay_2 3 7\n\tdecay_3 8 11\n}\n"},
        {"VOLUME_LIGHT fog",
         "\temit_ambient 1\n\temit_diffuse 1\n\temit_specular 0\n\tuse_depth_map_shadows "
         "0\n\tcast_soft_shadows 1\n" +
             decay +
             "\tarc 360\n\tcone_end_radius 0\n\tcolor_ramp {\n\t\ttype colour\n\t\tcount 3\n"
             "\t\t0 0 0 0 0 1 linear\n\t\t1 1 1 1 1 1 linear\n\t\t4 0.5 0.25 0.5 0.75 1 smooth\n\t}\n"
             "\tpenumbra_ramp {\n\t\ttype curve\n\t\tcount 2\n\t\t0 0 1 spline\n\t\t1 1 0 none\n\t}\n}\n"},
        {"CAMERA eye",
         "\taspect 2\n\tnear 0.1\n\tfar 1000\n\thoriz_aspect 1.5708\n\tvert_aspect 0.927295\n}\n"},
    };
    for (const auto& [head, ending] : endings) EXPECT_THAT(Chunk(text, head), testing::EndsWith(ending));
    EXPECT_THAT(Chunk(Export("-yrt_version=3;"), "AMBIENT_LIGHT sky"),
                testing::EndsWith(skyColours + skyValues));
}

TEST_F(ExportShapes, WhatCannotBeReadGetsTheLibrarysDefaultSoThatTheFileLoads) {
    Mel("createNode renderSphere -n ball; setAttr ball.radius 5; createNode volumeLight -n fog;");
    host::FailPlugRead("ball.radius");
    host::FailPlugRead("fog.dmapResolution");
    host::FailPlugRead("fog.colorRange");
    ExportAndLoad("-scaling_factor=3;");
    EXPECT_EQ(Get<YRT::XVolumeSphere>("ball").GetRadius(), 1);
    const auto& fog = Get<YRT::XVolumeLight>("fog");
    EXPECT_EQ(fog.GetDepthMapResolution(), 512);
    EXPECT_TRUE(fog.GetColourRamp().IsColour());
    EXPECT_EQ(fog.GetColourRamp().GetNumKeys(), 0u);
    EXPECT_EQ(fog.GetPenumbraRamp().GetNumKeys(), 2u);
    EXPECT_EQ(shown.errors.size(), 1u) << "the ramp's";
}

TEST_F(ExportShapes, AFailingCallEndsTheExport) {
    Mel("createNode camera; createNode volumeLight;");
    for (const char* call : {"MFnLight", "MFnLight::color", "MFnLight::lightSpecular",
                             "MFnVolumeLight::penumbraRamp", "MFnCamera::verticalFieldOfView"}) {
        host::FailCall(call);
        EXPECT_FALSE(TryExport()) << call;
        host::ClearFailures();
    }
}

TEST_F(ExportShapes, WhatIsLeftOutDoesNotSpoilTheFile) {
    static const host::NodeTypes kBareLight{{.name = "bareLight", .base = "light"}};
    Mel("createNode transform -n holder; createNode camera -n flat -p holder; setAttr flat.orthographic 1;"
        "createNode pointLight -n hidden -p holder; setAttr hidden.intermediateObject 1;"
        "createNode bareLight -n bare -p holder; createNode locator -n mark -p holder; select flat hidden "
        "holder bare "
        "mark;");
    ASSERT_TRUE(TryExportSelection("-yrt_new_anims=1;"));
    EXPECT_THAT(Chunk(SceneText(), "LIGHT bare"), testing::EndsWith("\temit_specular 0\n}\n"));
    LoadScene();
    for (const char* name : {"flat", "hidden", "bare"}) EXPECT_EQ(model.FindNode(name), nullptr) << name;
    EXPECT_EQ(CountShapesOfHolder(), 1u) << "the locator";
}

TEST_F(ExportShapes, EachOptionSwitchesOffItsOwnKinds) {
    Mel("createNode camera; createNode spotLight; createNode locator; createNode renderBox;"
        "curve -d 1 -p 0 0 0 -p 1 0 0;"
        "surface -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 0 1 0 -p 1 0 0 -p 1 1 0;");
    const std::pair<std::string, std::string> chunks[] = {
        {"camera", "CAMERA"},      {"light", "SPOT_LIGHT"},       {"locator", "LOCATOR"},
        {"volumes", "VOLUME_BOX"}, {"nurbscurve", "NURBS_CURVE"}, {"nurbssurface", "NURBS_SURFACE"}};
    for (const auto& off : chunks) {
        Mel("select `ls -type shape`");
        ASSERT_TRUE(TryExportSelection('-' + off.first + "=0;"));
        LoadScene();
        for (const auto& [option, chunk] : chunks)
            EXPECT_EQ(SceneText().find('\n' + chunk + ' ') == std::string::npos, option == off.first)
                << chunk;
    }
}

TEST_F(ExportShapes, ANewSceneGivesTheTransformsOfItsCamerasAndThePerspectiveView) {
    // The default sets and layers would take ids, and write nothing.
    const std::string text = ExportAndLoad("-sets=0;-layers=0;-rlayers=0;");
    const struct {
        const char* name;
        const char* id;
        YRT::XVec3 translate;
    } cameras[] = {
        {"persp", "1", {28, 21, 28}},
        {"top", "2", {0, 100.1f, 0}},
        {"front", "3", {0, 0, 100.1f}},
        {"side", "4", {100.1f, 0, 0}},
    };
    for (const auto& [name, id, translate] : cameras) {
        const auto& bone = Get<YRT::XBone>(name);
        EXPECT_EQ(IdOf(name), id) << name;
        EXPECT_FALSE(bone.GetVisible()) << name;
        const YRT::XVec3& at = bone.GetTranslate(false);
        EXPECT_THAT((std::vector<float>{at.x, at.y, at.z}),
                    testing::Pointwise(testing::FloatNear(1e-4), {translate.x, translate.y, translate.z}))
            << name;
        EXPECT_EQ(model.FindNode(std::string(name) + "Shape") != nullptr, name == std::string("persp"))
            << name;
    }
    // A 36 by 24 millimetre film behind a lens of 35 millimetres.
    EXPECT_EQ(Chunk(text, "CAMERA perspShape"),
              "CAMERA perspShape\n{\n\tid 5\n\taspect 1.5\n\tnear 0.1\n\tfar 1000\n\thoriz_aspect 0.95002\n"
              "\tvert_aspect 0.660593\n}\n");
    EXPECT_EQ(ExportAndLoad("-sets=0;-layers=0;-rlayers=0;-camera=0;").find("CAMERA"), std::string::npos);
    EXPECT_NE(model.FindNode("persp"), nullptr);
}

}  // namespace
