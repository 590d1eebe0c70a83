#include "ShadingTest.h"

namespace YRT {
namespace {

using Texture = ShadingTest;

TEST_F(Texture, KeepsInBinaryWhatTextCannotHoldAndFillsInWhatIsMissing) {
    const auto record = [] { return Bytes::Node("t", 1); };
    const struct {
        XFn::Type type;
        Bytes record;
        const char* text;
    } cases[] = {
        {XFn::kTexture, record().U32(2, 7, 8), ""},
        {XFn::kBumpMap, record().U32(3, 7, 8, 9).F32(2), "\tbump_depth 2\n\ttexture_id 7\n"},
        {XFn::kBumpMap, record().U32(0).F32(2), "\tbump_depth 2\n\ttexture_id 0\n"},
        {XFn::kSphereMap, record().U32(0, 5), "\timage 0\n\tplacement 5\n"},
        {XFn::kCubeMap, record().U32(6, 1, 2, 3, 4, 5, 6, 9).U8(1), "\tdynamic 1\n\tplacement 9\n"},
        {XFn::kCubeMap, record().U32(2, 7, 8, 9).U8(0),
         "\tdynamic 0\n\tplacement 9\n\tleft 7\n\tright 8\n\ttop 0\n\tbottom 0\n\tfront 0\n\tback 0\n"},
        {XFn::kLayeredTexture,
         record().U32(1, 4, 2, 6, 13, 3).Raw(Input("a", 7, {1}) + Input("b", 8, {2}) + Input("c", 9, {3})),
         "inputs 3\n\t\ttexture 1 0 0 0 input 7 mode multiply\n\t\ttexture 2 0 0 0 input 8 mode none\n"
         "\t\ttexture 3 0 0 0 input 9 mode none\n"},
        {XFn::kLayeredTexture, record().U32(0, 2, 1, 1, 0), "inputs 0\n"},
    };
    for (const auto& [type, bytes, text] : cases) {
        const Bytes file = Bytes::File().Chunk(type, bytes);
        ASSERT_EQ(LoadBytes(file), kSuccess) << log;
        EXPECT_EQ(Body(Get("t")), text);
        EXPECT_EQ(SaveBytes(model), file.Get());
    }
}

TEST_F(Texture, SlotsTakeOnlyPlacements) {
    auto& bump = Get<XBumpMap>("bump");
    auto& sphere = Get<XSphereMap>("sphere");
    EXPECT_FALSE(bump.SetInput(&Get("image1"), 1));
    EXPECT_FALSE(bump.SetPlacement(&Get("lambert")));
    EXPECT_EQ(IdOf(bump.GetPlacement()), 6);
    EXPECT_TRUE(sphere.SetImage(&Get("lambert")));
    EXPECT_TRUE(SetNodeProperty(sphere, 1, &Get("lambert")));
    EXPECT_EQ(Body(sphere), "\timage 0\n\tplacement 23\n");
}

TEST_F(Texture, LetsGoOfADyingNodeOnePlaceAtATime) {
    auto& cube = Get<XCubeMap>("cube");
    cube.SetPlacement(&Get("image1"));
    cube.SetTop(&Get("image1"));
    cube.NodeDeath(1);
    EXPECT_EQ(cube.GetPlacement(), nullptr);
    EXPECT_EQ(IdOf(cube.GetLeft()), 1);
    cube.NodeDeath(1);
    EXPECT_EQ(cube.GetLeft(), nullptr);
    EXPECT_EQ(IdOf(cube.GetTop()), 1);
}

TEST_F(Texture, LayeredOneTakesTheSlotsOfAnyTexture) {
    auto& stack = Get<XLayeredTexture>("stack");
    stack.Copy(&Get("cube"));
    stack.AddLayer({1, 1, 1, 1}, &Get("bump"), XLayeredTexture::kDarken);
    EXPECT_EQ(IdOf(stack.GetInput(5)), 6);
    EXPECT_THAT(Body(stack), testing::EndsWith("illuminate\n\t\ttexture 1 1 1 1 input 10 mode darken\n"));
}

TEST_F(Texture, ReadsLooseText) {
    const std::string text = Replaced(Replaced(Sample(), "mode over", "mode Over"), "name \"", "name = \"");
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_EQ(Get<XLayeredTexture>("stack").GetBlendMode(0), XLayeredTexture::kNone);
    EXPECT_STREQ(Get<XTexPlacement2D>("image1").GetFileTextureName(), "maps/old wall 1.png");
}

TEST_F(Texture, PlacementOfAnOlderFileHasTheDefaultFilter) {
    const Bytes old = Bytes::Node("p", 1).U32(1).F32(2, 3, 4).U8(1, 0, 0, 1, 0).F32(5, 6, 7, 8, 9, 10, 11);
    const Bytes present = Bytes::File().Chunk(89, Bytes(old).Str("").U32(0).F32(1).U8(0).F32(2));
    ASSERT_EQ(
        LoadText(
            "TEXTURE_2D p { id 1 image 1 translate_frame 2 3 rotate_frame 4 mirror_u 1 mirror_v 0 stagger 0 "
            "wrap_u 1 wrap_v 0 repeat_uv 5 6 offset_uv 7 8 rotate_uv 9 noise_uv 10 11 }\n",
            3),
        kSuccess)
        << log;
    EXPECT_EQ(SaveBytes(model), present.Get());
    ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(89, old)), kSuccess) << log;
    EXPECT_EQ(SaveBytes(model), present.Get());
}

TEST_F(Texture, PlacementNamesAnImageByItsPosition) {
    auto& placement = Make<XTexPlacement2D>("new");
    EXPECT_THAT(Body(placement), testing::HasSubstr("\trepeat_uv 1 1\n"));
    const XImageData& image = model.AddImage({});
    EXPECT_EQ(placement.GetImage(), &image);
    placement.SetImageIndex(1);
    EXPECT_EQ(placement.GetImage(), nullptr);
}

}  // namespace
}  // namespace YRT
