#include "ShadingTest.h"

namespace YRT {
namespace {

using ShadingNode = ShadingTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ShadingNode, ServesTheSampleThroughItsProperties) {
    const struct {
        const char* node;
        int first;
        const char* expected;
    } cases[] = {
        {"phong", 1,
         "hardwareShader=hardware diffuse~1,2,3,4 ambient~5,6,7,8 emission~9,10,11,12 "
         "transparency~13,14,15,16 bump_map=bump env_map=cube specular~17,18,19,20 shininess~21"},
        {"blinn", 9, "shininess~67.5 eccentricity~0.25 specular_roll_off~0.75"},
        {"phongE", 10, "highlight_size~22 roughness~23"},
        {"anisotropic", 10,
         "tangentu~21,22,23,24 tangentv~25,26,27,28 correlation_x~29 correlation_y~30 "
         "roughness~31 rotate_angle~32 refractive_index~33"},
        {"background", 2, "diffuse~1,2,3,4"},
        {"ramp", 3, "transparency~5,6,7,8"},
        {"layered", 3,
         "num_layers=2 glow_layers=phong;surface; transparency_layers=lambert;anisotropic; "
         "colour_layers=blinn;phongE; is_texture=true"},
        {"stack", 1, ""},
        {"bump", 1, "bump_depth~0.25 placement=image6"},
        {"sphere", 1, "placement=place image=image2"},
        {"cube", 1,
         "placement=place dynamic=false left=image1 right=image2 top=image3 bottom=image4 "
         "front=image5 back=image6"},
        {"image1", 1,
         "translate_frame_u~0.5 translate_frame_v~1.5 rotate_frame~2.5 repeat_u~3.5 repeat_v~4.5 "
         "offset_u~5.5 offset_v~6.5 rotate_uv~7.5 noise_u~8.5 noise_v~9.5 "
         "file_texture_name=maps/old wall 1.png filter_type=3 filter_amount=10.5 pre_filter=true "
         "pre_filter_radius=11.5 is_mirrored_u=true is_mirrored_v=false is_staggered=true "
         "is_wrapped_u=false is_wrapped_v=true"},
        {"image2", 16,
         "is_mirrored_u=false is_mirrored_v=true is_staggered=true is_wrapped_u=false is_wrapped_v=false"},
    };
    for (const auto& [node, first, expected] : cases) EXPECT_EQ(PropertiesOf(Get(node), first), expected);
}

TEST_F(ShadingNode, RefusesMalformedText) {
    const struct {
        const char *from, *to, *message;
    } cases[] = {
        {"colour 1 2 3 4 input", "colour 1 2 3 4 tex", "Expected input got tex"},
        {"ambient_colour", "ambient_color", "Expected ambient_colour got ambient_color"},
        {"texture_id 6", "texture_id six", "six"},
        {"back 6", "back none", "none"},
        {"placement 30\n}", "placement here\n}", "here"},
        {"image 2", "image two", "two"},
        {"mirror_u 1", "mirror_u true", "true"},
        {"1.png\"", "1.png", "Found newline in file_texture_name string."},
        {"mode over", "over", "Expected mode got over"},
        {"inputs 2\n\t\ttexture", "inputs -1\n\t\ttexture", "4294967295"},
        {"inputs 2\n\t\tcolour", "inputs 900000000\n\t\tcolour", "900000000"},
        {"colour_ramp 2", "colour_ramp 900000000", "900000000"},
        {"roll_off_ramp 2", "roll_off_ramp 3", "Expected value got reflectivity_ramp"},
    };
    for (const auto& [from, to, message] : cases) {
        log.clear();
        EXPECT_EQ(LoadText(Replaced(Sample(), from, to)), kReadWriteError) << to;
        EXPECT_THAT(log, HasSubstr(message));
    }
}

TEST_F(ShadingNode, IsSkippedForABinaryCountThatTheFileCannotHold) {
    const Bytes surface =
        Bytes::Node("n", 1).U32(0).Raw(Input("colour", 0, {}) + Input("transparency", 0, {}));
    const std::pair<XFn::Type, Bytes> cases[] = {
        {XFn::kLayeredShader, Bytes(surface).U32(0)},
        {XFn::kRampShader, surface},
        {XFn::kRampShader, Bytes(surface).U32(0, 0, 0, 0, 0, 0)},
        {XFn::kTexture, Bytes::Node("n", 1)},
        {XFn::kLayeredTexture, Bytes::Node("n", 1).U32(0, 0)},
    };
    for (const auto& [type, start] : cases) {
        log.clear();
        EXPECT_EQ(LoadBytes(Bytes::File().Chunk(type, Bytes(start).U32(900000000))), kSuccess);
        EXPECT_EQ(model.FindNode("n"), nullptr) << type;
        EXPECT_THAT(log, HasSubstr("900000000"));
    }
}

TEST_F(ShadingNode, DisconnectsEveryInputFromADyingNode) {
    for (const XNodeId dying : {1, 2, 3, 4, 5, 6, 10, 11, 13, 14, 20, 22, 23, 25, 26, 28, 40}) {
        for (XBase* node : model.GetNodes()) EXPECT_TRUE(node->NodeDeath(dying));
    }
    const std::string text = SaveText(model);
    for (char digit = '1'; digit <= '9'; ++digit)
        EXPECT_EQ(text.find(std::string("input ") + digit), text.npos);
    EXPECT_THAT(Body(Get("lambert")), testing::StartsWith("\thw_shader 40\n\tcolour 1 2 3 4 input 0\n"));
    EXPECT_THAT(Body(Get("lambert")), testing::EndsWith("\tbump_map 0\n\tenv_map 11\n"));
}

TEST_F(ShadingNode, CountsReferencesAsLinksChange) {
    const auto& phong = Get<XPhong>("phong");
    auto& layered = Get<XLayeredShader>("layered");
    EXPECT_EQ(phong.CountReferences(), 1);
    layered.SetLayer(1, &phong, &layered, &phong);
    EXPECT_EQ(phong.CountReferences(), 3);
    EXPECT_EQ(layered.CountReferences(), 0);
    Get<XLambert>("lambert").SetAmbientInput(&phong);
    EXPECT_EQ(phong.CountReferences(layered.GetID()), 1);
    layered.SetNumLayers(1);
    EXPECT_EQ(phong.CountReferences(), 2);
    Get("blinn").NodeDeath(phong.GetID());
    Get("lambert").NodeDeath(phong.GetID());
    EXPECT_EQ(phong.CountReferences(), 1);
    layered.Clone();
    EXPECT_EQ(phong.CountReferences(), 2);
}

TEST_F(ShadingNode, TakesAlongWhatOnlyItUses) {
    const auto doomedBy = [this](const char* name) {
        XNodeIdSet doomed;
        Get(name).PreDelete(doomed);
        return doomed;
    };
    Get<XLayeredShader>("layered").SetLayer(1, &Get("phongE"), &Get("stack"), &Get("stack"));
    Get<XSurfaceShader>("surface").SetDiffuseInput(&Get("phong"));
    EXPECT_THAT(doomedBy("layered"), ElementsAre(15, 22, 23, 26));
    EXPECT_THAT(doomedBy("ramp"), ElementsAre(14));
    EXPECT_THAT(doomedBy("lambert"), ElementsAre());
    model.GetDeleteFlags().Unset(kDeleteMaterials);
    EXPECT_THAT(doomedBy("layered"), ElementsAre(15));
    model.GetDeleteFlags().Unset(kDeleteTextures);
    EXPECT_THAT(doomedBy("layered"), ElementsAre());
}

}  // namespace
}  // namespace YRT
