#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using Light = LibraryTest;

TEST_F(Light, OfAnOlderFileHasNoEmitFlagsAndNoFileHoldsAlphas) {
    const auto check = [&] {
        const auto& light = Get<XAmbientLight>("a");
        EXPECT_EQ(light.GetColour(), (XRgba{2, 3, 4, 1}));
        EXPECT_EQ(light.GetShadowColour(), (XRgba{6, 7, 8, 0}));
        EXPECT_FALSE(light.GetEmitDiffuse());
        EXPECT_EQ(light.GetShadowRadius(), 10);
    };
    const std::string text =
        "AMBIENT_LIGHT a { id 1 colour 2 3 4 intensity 5 shadow_colour 6 7 8\n"
        "ambient_shade 9 cast_soft_shadows 1 shadow_radius 10 }\n";
    ASSERT_EQ(LoadText(text, 3), kSuccess) << log;
    check();
    const Bytes record = Bytes::Node("a", 1).F32(2, 3, 4, 5, 6, 7, 8, 9).U8(1).F32(10);
    ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(77, record)), kSuccess) << log;
    check();
}

TEST_F(Light, SetsOneEndOfADecayRegionByProperty) {
    auto& spot = Make<XSpotLight>("spot");
    ASSERT_TRUE(spot.GetProperties()->SetFloat(&spot, spot.GetPropertyId("second_decay_region_end"), 7));
    float start = 0, end = 0;
    spot.GetSecondDecayRegion(start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(3.f, 7.f));
}

TEST_F(Light, RampsReplaceTheirKeysAndKeepThemInOrder) {
    Make<XVolumeLight>("v");
    const std::string text = SaveText(model);
    EXPECT_THAT(text, testing::HasSubstr("count 2\n\t\t0 0 0 0 0 1 none\n\t\t1 1 1 1 1 1 none\n"));
    ASSERT_EQ(LoadText(Replaced(text, "curve\n\t\tcount 2", "curly count 4  9 1 5 none  9 0.5 6 smooth")),
              kSuccess);

    XLightRamp ramp = Get<XVolumeLight>("v").GetPenumbraRamp();
    EXPECT_FALSE(ramp.AddKey(0, XRgba{}, XLightRamp::kLinear));
    EXPECT_TRUE(ramp.AddKey(0.5, 7, XLightRamp::kLinear));
    std::vector<float> values;
    for (std::size_t key = 0; key < ramp.GetNumKeys(); ++key) values.push_back(ramp.GetValue(key));
    EXPECT_EQ(values, (std::vector<float>{0, 6, 7, 5, 1}));
    EXPECT_EQ(ramp.GetInterpolation(1), XLightRamp::kSmooth);
}

}  // namespace
}  // namespace YRT
