// Lights, cameras, locators and render volumes.

#include <maya/MFnCamera.h>

#include <cmath>
#include <numbers>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::IsEmpty;

class ImportShapes : public ImportTest {
protected:
    /// A property of the library's, a value for it, and the attribute that gets it.
    struct Value {
        std::string property;
        float value;
        std::string attribute;
    };
    struct Kind {
        std::string type;
        std::vector<Value> values;
    };

    template <class Shape>
    Shape& Add(const std::string& type, std::vector<Value> values) {
        Shape& shape = MakeShape<Shape>("|rig|my_" + type, top);
        if (shape.HasFn(XFn::kLight)) values.push_back({"intensity", 1.5f, "intensity"});
        if (shape.HasFn(XFn::kExtendedLight)) {
            values.insert(values.end(), {{"shadow_radius", 0.75f, "lightRadius"},
                                         {"decay_rate", 2, "decayRate"},
                                         {"depth_map_filter_size", 5, "dmapFilterSize"},
                                         {"depth_map_resolution", 256, "dmapResolution"},
                                         {"depth_map_bias", 0.125f, "dmapBias"}});
        }
        for (const Value& row : values)
            shape.GetProperties()->SetFloat(&shape, shape.GetPropertyId(row.property), row.value);
        kinds.push_back({type, std::move(values)});
        return shape;
    }

    void AddAllKinds() {
        Add<XLocator>("locator", {});
        Add<XVolumeBox>("renderBox",
                        {{"x_size", 2, "sizeX"}, {"y_size", 3, "sizeY"}, {"z_size", 4, "sizeZ"}});
        Add<XVolumeCone>("renderCone", {{"angle", 0.5f, "coneAngle"}, {"cap", 5, "coneCap"}});
        Add<XVolumeSphere>("renderSphere", {{"radius", 6, "radius"}});
        Add<XCamera>("camera", {{"near", 0.25f, "nearClipPlane"}, {"far", 70, "farClipPlane"}});
        Add<XAmbientLight>("ambientLight", {});
        Add<XAreaLight>("areaLight", {}).SetCastsSoftShadows(true);
        Add<XPointLight>("pointLight", {}).SetUseDepthMapShadows(true);
        Add<XVolumeLight>("volumeLight", {}).SetColour({0.25f, 0.5f, 0.75f, 1});
        Add<XDirectionalLight>("directionalLight", {{"shadow_angle", 0.3f, "lightAngle"}});
        Add<XSpotLight>("spotLight", {{"cone_angle", 0.9f, "coneAngle"},
                                      {"penumbra_angle", -0.1f, "penumbraAngle"},
                                      {"drop_off", 8, "dropoff"},
                                      {"left_barn_door_angle", 0.11f, "leftBarnDoor"},
                                      {"right_barn_door_angle", 0.12f, "rightBarnDoor"},
                                      {"top_barn_door_angle", 0.13f, "topBarnDoor"},
                                      {"bottom_barn_door_angle", 0.14f, "bottomBarnDoor"}})
            .SetHasBarnDoors(true);
    }

    /// In internal units.
    static double Number(const std::string& plug) { return GetPlug(plug).asDouble(); }

    XBone& top = MakeBone("rig");
    std::vector<Kind> kinds;
};

TEST_F(ImportShapes, EveryKindArrivesUnderItsBoneWithItsValues) {
    AddAllKinds();
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    for (const Kind& kind : kinds) {
        const std::string path = "|rig|my_" + kind.type;
        EXPECT_EQ(MelString("nodeType " + path), kind.type);
        for (const Value& row : kind.values)
            EXPECT_NEAR(Number(path + '.' + row.attribute), row.value, 1e-6) << path << '.' << row.attribute;
    }
    EXPECT_THAT(MelFloats("getAttr my_volumeLight.color"), FloatsNear({0.25, 0.5, 0.75}));
    EXPECT_EQ(Number("my_areaLight.castSoftShadows"), 1);
    EXPECT_EQ(Number("my_pointLight.useDepthMapShadows"), 1);
    EXPECT_EQ(Number("my_spotLight.barnDoors"), 1);
}

TEST_F(ImportShapes, BarnDoorsAndDecayRegionsAreSetOnlyWhenInUse) {
    for (const bool on : {false, true}) {
        auto& spot = MakeShape<XSpotLight>(on ? "on" : "off", top);
        spot.SetLeftBarnDoorAngle(1);
        spot.SetUseDecayRegions(on);
        spot.SetFirstDecayRegion(11, 12);
        spot.SetSecondDecayRegion(13, 14);
        spot.SetThirdDecayRegion(15, 16);
    }
    ASSERT_TRUE(ImportModel());
    const auto regions = [](const std::string& light) {
        std::vector<double> values;
        for (const char* name : {".udr", ".sd1", ".ed1", ".sd2", ".ed2", ".sd3", ".ed3"})
            values.push_back(Number(light + name));
        return values;
    };
    EXPECT_THAT(regions("on"), FloatsNear({1, 11, 12, 13, 14, 15, 16}));
    EXPECT_THAT(regions("off"), FloatsNear({0, 1, 2, 3, 6, 8, 10}));
    EXPECT_NEAR(MelFloat("getAttr on.leftBarnDoor"), 20, 1e-6);
}

TEST_F(ImportShapes, WholeNumbersAreTruncatedAndKeptInRange) {
    const std::pair<float, int> cases[] = {{2.9f, 2}, {-1.5f, -1}, {1e20f, 32767}, {std::nanf(""), 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        MakeShape<XPointLight>("lamp" + std::to_string(i), top).SetDepthMapFilterSize(cases[i].first);
    ASSERT_TRUE(ImportModel());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Number("lamp" + std::to_string(i) + ".dmapFilterSize"), cases[i].second);
}

TEST_F(ImportShapes, ACameraGetsItsAspectAndFieldsOfView) {
    auto& camera = MakeShape<XCamera>("eye", top);
    camera.SetAspect(2);
    camera.SetHorizAspect(1.570796f);
    camera.SetVertAspect(0.927295f);
    ASSERT_TRUE(ImportModel());
    const MFnCamera eye(GetNode("eye"));
    EXPECT_THAT((std::vector{eye.aspectRatio(), eye.horizontalFieldOfView(), eye.verticalFieldOfView()}),
                FloatsNear({2, 1.570796, 0.927295}, 1e-5));
}

TEST_F(ImportShapes, ACameraWhoseFieldOfViewMayaRefusesKeepsWhatWasSetBeforeIt) {
    const float angles[] = {0, -0.5f, std::numbers::pi_v<float>, 4};
    std::vector<std::string> refused;
    for (std::size_t i = 0; i < std::size(angles); ++i) {
        auto& camera = MakeShape<XCamera>("wide" + std::to_string(i), top);
        camera.SetAspect(2);
        camera.SetFar(500);
        camera.SetHorizAspect(angles[i]);
        refused.push_back(std::string("Failed to create shape node ") + camera.GetName());
    }
    MakeShape<XLocator>("spared", top);
    ASSERT_TRUE(ImportModel());
    EXPECT_EQ(shown.warnings, refused);
    EXPECT_EQ(shown.errors.size(), 2 * std::size(angles));  // the builder's and the dispatcher's
    for (std::size_t i = 0; i < std::size(angles); ++i) {
        const MFnCamera camera(GetNode("wide" + std::to_string(i)));
        EXPECT_DOUBLE_EQ(camera.aspectRatio(), 2) << i;
        EXPECT_DOUBLE_EQ(camera.farClippingPlane(), 500) << i;
    }
    EXPECT_FALSE(GetNode("spared").isNull());
}

TEST_F(ImportShapes, AShapeThatFailsCostsOnlyItself) {
    MakeShape<XCamera>("blind", top).SetAspect(0);
    Make<XSpotLight>("loose");
    MakeShape<XAreaLight>("refused", top);
    MakeShape<XLocator>("spared", top);
    host::FailCall("MFnAreaLight::create");
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings,
                testing::ElementsAre("Failed to create shape node blind", "Failed to create shape node loose",
                                     "Failed to create shape node refused"));
    EXPECT_THAT(MadeNodes("shape"), testing::ElementsAre("blind", "spared"));
}

TEST_F(ImportShapes, ACustomLightBecomesAPointLight) {
    ASSERT_TRUE(
        ImportText("NEW_NODE\n{\nbase_type light\ntype_name glow\nheader GLOW\n}\n"
                   "GLOW lamp\n{\nid 1\ncolour 0.25 0.5 1\nintensity 3\nshadow_colour 0 0 0\n"
                   "emit_ambient 0\nemit_diffuse 1\nemit_specular 1\n}\n"
                   "BONE holder\n{\nid 2\n" +
                   FileText::HolderLines({1}) + "}\n"));
    EXPECT_EQ(MelString("nodeType |holder|lamp"), "pointLight");
    EXPECT_THAT(MelFloats("getAttr lamp.color"), FloatsNear({0.25, 0.5, 1}));
    EXPECT_EQ(Number("lamp.intensity"), 3);
}

}  // namespace
}  // namespace YRT::Importer
