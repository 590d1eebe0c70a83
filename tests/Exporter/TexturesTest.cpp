#include <filesystem>

#include "Support/ExportTest.h"
#include "Support/Png.h"
#include "exporter/Writers/TextureData.h"

namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A cube that is shaded with the Blinn "paint".
class ExportTextures : public ExportTest {
protected:
    ExportTextures() {
        Mel("polyCube -n box; shadingNode -asShader blinn -n paint; sets -renderable 1 -nss 1 -empty -n "
            "paintSG;"
            "connectAttr paint.outColor paintSG.surfaceShader; sets -fe paintSG box;");
    }

    /// A file texture that feeds `plug`.
    void AddFile(const std::string& name, const std::string& plug, const std::string& path = "") {
        Mel("createNode file -n " + name + "; setAttr -type \"string\" " + name + ".ftn " + Quoted(path) +
            "; connectAttr " + name + (plug.ends_with("bumpValue") ? ".outAlpha " : ".outColor ") + plug);
    }

    std::string GreyPng(int width, int height) const {
        return WritePng(folder.Path("grey.png"), width, height,
                        std::vector<unsigned char>(width * height * 3, 90));
    }

    const YRT::XImageData& ImageOf(const std::string& placement) const {
        const YRT::XImageData* const image = Get<YRT::XTexPlacement2D>(placement).GetImage();
        if (!image) throw std::runtime_error(placement + " has no image\n" + log);
        return *image;
    }
    std::vector<int> PixelsOf(const std::string& placement) const {
        const auto& pixels = ImageOf(placement).GetPixels();
        return {pixels.begin(), pixels.end()};
    }
};

TEST_F(ExportTextures, AFileTextureCarriesItsPlacementAndFilters) {
    AddFile("wood", "paint.color", "C:\\new\\tree bark.png");
    Mel("currentUnit -angle rad; createNode place2dTexture -n place; connectAttr place.outUV wood.uvCoord;"
        "setAttr place.tf 1 2; setAttr place.rf 3; setAttr place.mu 1; setAttr place.s 1; setAttr place.wu 0;"
        "setAttr place.re 4 5; setAttr place.of 6 7; setAttr place.r 8; setAttr place.n 9 10;"
        "setAttr wood.dfl 1; setAttr wood.fe 11; setAttr wood.io 12; setAttr wood.uhc 1; setAttr wood.sce 13;"
        "setAttr wood.ece 14; setAttr wood.bci 15; setAttr wood.ft 5; setAttr wood.fw 16; setAttr wood.pf 1;"
        "setAttr wood.pfr 17;");
    const std::string placement =
        "\timage 0\n\ttranslate_frame 1 2\n\trotate_frame 3\n\tmirror_u 1\n\tmirror_v 0\n\tstagger 1\n"
        "\twrap_u 0\n\twrap_v 1\n\trepeat_uv 4 5\n\toffset_uv 6 7\n\trotate_uv 8\n\tnoise_uv 9 10\n";
    const std::string filters =
        "\tfile_texture_name \"C:\\new\\tree bark.png\"\n\tfilter_type 5\n\tfilter_amount 16\n\tpre_filter "
        "1\n"
        "\tpre_filter_radius 17\n";
    const std::string extras =
        "\tEXTRA_ATTRIBUTES\n\t{\n\t\tdisable_file_load bool 1\n"
        "\t\tfile_texture_name string \"C:\\\\new\\\\tree bark.png\"\n\t\tuse_frame_extension bool 0\n"
        "\t\tframe_extension int 11\n\t\tframe_offset int 12\n\t\tuse_hardware_cycling bool 1\n"
        "\t\tstart_cycle_extension int 13\n\t\tend_cycle_extension int 14\n\t\tby_cycle_increment int 15\n"
        "\t\tfilter_type string \"gaussian\"\n\t\tfilter_width float 16\n\t\tpre_filter float 1\n"
        "\t\tpre_filter_radius float 17\n\t}\n";
    const std::pair<const char*, std::string> cases[] = {
        {"", placement + filters + extras},
        {"-texture_filtering=0;", placement + filters},
        {"-yrt_version=3;", placement + extras},
    };
    for (const auto& [options, body] : cases) {
        const std::string text = ExportAndLoad(options);
        EXPECT_EQ(Chunk(text, "TEXTURE_2D place"),
                  "TEXTURE_2D place\n{\n\tid " + IdOf("place") + '\n' + body + "}\n");
        EXPECT_EQ(Get<YRT::XBlinn>("paint").GetDiffuseInput(), &Get("place")) << options;
    }
}

TEST_F(ExportTextures, DeclaredTypesNeitherRenameAFileTextureNorAddToIt) {
    AddFile("wood", "paint.color");
    Mel("addAttr -ln grain -at \"float\" wood; setAttr wood.grain 0.5;");
    for (const char* type : {"file", "fileTexture", "kFileTexture"}) {
        SetOptionsFile("InheritedNode{_type = '"s + type + "', _header = 'DECAL', grain = 'float'}");
        const std::string text = ExportAndLoad();
        EXPECT_THAT(text, Not(HasSubstr("base_type TEXTURE_2D"))) << type;
        EXPECT_THAT(text, Not(HasSubstr("DECAL wood"))) << type;
        EXPECT_THAT(Chunk(text, "TEXTURE_2D wood"),
                    AllOf(StartsWith("TEXTURE_2D wood"), Not(HasSubstr("grain"))))
            << type;
        EXPECT_EQ(Get<YRT::XBlinn>("paint").GetDiffuseInput(), &Get<YRT::XTexPlacement2D>("wood")) << type;
    }
}

TEST_F(ExportTextures, OddTexturesStillLoad) {
    AddFile("a", "paint.color");
    AddFile("b", "paint.ambientColor");
    AddFile("unplaced", "paint.incandescence", "a\"quote\n.png");
    Mel("createNode place2dTexture -n shared; setAttr shared.reu 3; setAttr b.ft 6;"
        "connectAttr shared.outUV a.uvCoord; connectAttr shared.outUV b.uvCoord;");
    const std::string text = ExportAndLoad();

    EXPECT_EQ(Get<YRT::XBlinn>("paint").GetDiffuseInput(), &Get("shared"));
    EXPECT_EQ(Get<YRT::XBlinn>("paint").GetAmbientInput(), &Get("b"));
    EXPECT_EQ(Get<YRT::XTexPlacement2D>("b").GetRepeatU(), 3);
    EXPECT_THAT(Chunk(text, "TEXTURE_2D b"), HasSubstr("filter_type string \"none\"\n"));
    EXPECT_THAT(Chunk(text, "TEXTURE_2D unplaced"),
                HasSubstr("\timage 2\n\ttranslate_frame 0 0\n\trotate_frame 0\n\tmirror_u 0\n\tmirror_v 0\n"
                          "\tstagger 0\n\twrap_u 1\n\twrap_v 1\n\trepeat_uv 1 1\n\toffset_uv 0 0\n"
                          "\trotate_uv 0\n\tnoise_uv 0 0\n"));

    host::FailPlugRead("a.filterWidth");
    ExportAndLoad("-texture_filtering=0;");
    EXPECT_EQ(Get<YRT::XTexPlacement2D>("shared").GetFilterAmount(), 1);
}

TEST_F(ExportTextures, LayersTakeNoImageAndProceduralInputsAreLeftOut) {
    Mel("createNode layeredTexture -n b_stack; connectAttr b_stack.outColor paint.color;"
        "createNode checker -n c_squares; connectAttr c_squares.outColor b_stack.cs[2].c;"
        "setAttr b_stack.cs[0].bm 12; setAttr b_stack.cs[2].bm 13; setAttr b_stack.cs[5].c 0.25 0.5 0.75;"
        "setAttr b_stack.cs[5].a 0.125; connectAttr lambert1.outColor b_stack.cs[7].c;");
    AddFile("a_first", "b_stack.cs[0].c");
    AddFile("d_last", "paint.ambientColor");
    const std::string text = ExportAndLoad();

    EXPECT_THAT(Chunk(text, "LAYERED_TEXTURE b_stack"),
                HasSubstr("\tinputs 4\n\t\ttexture 0 0 0 1  input " + IdOf("a_first") + " mode illuminate\n" +
                          "\t\ttexture 0 0 0 1  input 0 mode none\n" +
                          "\t\ttexture 0.25 0.5 0.75 0.125  input 0 mode over\n" +
                          "\t\ttexture 0 0 0 1  input " + IdOf("lambert1") + " mode over\n}"));
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("c_squares")));
    EXPECT_EQ(model.GetNumImages(), 2u);
    EXPECT_STREQ(ImageOf("d_last").GetName(), "d_last");
}

TEST_F(ExportTextures, MapsNameTheirImagesAndPlacements) {
    Mel("createNode bump2d -n dents; setAttr dents.bumpDepth 0.25; connectAttr dents.outNormal "
        "paint.normalCamera;"
        "createNode envCube -n room; connectAttr room.outColor paint.rc; addAttr -ln dynamic -at bool room;"
        "setAttr room.dynamic 1; createNode place3dTexture -n spot;");
    const std::string faces[] = {"left", "right", "top", "bottom", "front", "back"};
    for (const std::string& face : faces) AddFile(face + "Wall", "room." + face);
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XBumpMap>("dents").GetBumpDepth(), 0) << "it has no heights";
    EXPECT_FALSE(Get<YRT::XCubeMap>("room").GetDynamic()) << "it has no placement";
    for (std::size_t i = 0; i < std::size(faces); ++i)
        EXPECT_EQ(Get<YRT::XCubeMap>("room").GetInput(i), &Get(faces[i] + "Wall"));

    AddFile("heights", "dents.bumpValue");
    Mel("connectAttr spot.wim room.placementMatrix");
    for (const char* options : {"", "-yrt_version=3;"}) {
        const std::string text = ExportAndLoad(options);
        EXPECT_THAT(Chunk(text, "BUMP_MAP dents"),
                    HasSubstr("\tbump_depth 0.25\n\ttexture_id " + IdOf("heights") + "\n}"));
        EXPECT_THAT(Chunk(text, "CUBE_MAP room"),
                    HasSubstr("\tdynamic 1\n\tplacement " + IdOf("spot") + "\n}"));
        EXPECT_EQ(Get<YRT::XBlinn>("paint").GetBumpMap(), &Get("dents"));
        EXPECT_EQ(Get<YRT::XBlinn>("paint").GetEnvMap(), &Get("room"));
    }

    Mel("createNode envSphere -n sky; connectAttr -f sky.outColor paint.rc; connectAttr spot.wim sky.pm");
    AddFile("clouds", "sky.image");
    ExportAndLoad("-selective=1;");
    EXPECT_EQ(Get<YRT::XSphereMap>("sky").GetImage(), &Get("clouds"));
    EXPECT_EQ(Get<YRT::XSphereMap>("sky").GetPlacement(), &Get<YRT::XTexPlacement3D>("spot"));
    EXPECT_THAT(shown.errors, IsEmpty());
}

TEST_F(ExportTextures, PixelsReachTheBinaryFormPastAMissingImage) {
    AddFile(
        "a", "paint.color",
        WritePng(folder.Path("a.png"), 2, 2, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}));
    AddFile("b", "paint.ambientColor", "missing.png");
    AddFile(
        "c", "paint.incandescence",
        WritePng(folder.Path("c.png"), 2, 2, {1, 2, 3, 255, 4, 5, 6, 254, 7, 8, 9, 255, 10, 11, 12, 255}));
    AddFile("d", "paint.transparency", GreyPng(11, 1));
    folder.Write("scene.ytt", "\0\0"s);  // an earlier one, without images
    Export("-ascii=0;");
    const std::string textureData = folder.Read("scene.ytt");
    // Its count is that of its records, with or without pixels: the reader finds nothing after the last.
    YRT::XModel images;
    EXPECT_EQ(images.LoadTextureData(folder.Path("scene.ytt")), YRT::kSuccess);
    EXPECT_EQ(images.GetNumImages(), 4u);
    EXPECT_EQ(log, "");
    std::filesystem::remove(folder.Path("scene.ytt"));
    LoadScene();

    // Maya holds the bottom row first.
    EXPECT_THAT(PixelsOf("a"), ElementsAre(7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(PixelsOf("b"), IsEmpty());
    EXPECT_THAT(
        shown.warnings,
        ElementsAre("The image of texture b cannot be read, and is written without pixels: missing.png"));
    EXPECT_THAT(PixelsOf("c"), ElementsAre(7, 8, 9, 255, 10, 11, 12, 255, 1, 2, 3, 255, 4, 5, 6, 254));
    EXPECT_EQ(PixelsOf("d"), std::vector<int>(8 * 2 * 3, 90));
    EXPECT_EQ(ImageOf("d").GetWidth(), 8);
    EXPECT_EQ(ImageOf("a").GetFileName(), folder.Path("a.png"));

    const auto idBytes = [&](const char* name) {
        return std::string{static_cast<char>(Get(name).GetID()), '\0'};
    };
    EXPECT_THAT(textureData, testing::StartsWith("\4\0"s + idBytes("a") + "\x11\2"));
    EXPECT_THAT(textureData,
                HasSubstr(idBytes("b") + "\0\0\13\0missing.png\1\0b"s + idBytes("c") + "\x11\3"));
}

TEST_F(ExportTextures, AnImageThatCannotBeResizedKeepsItsPlace) {
    AddFile("a", "paint.color", GreyPng(3, 3));
    AddFile("b", "paint.ambientColor", folder.Path("grey.png"));
    host::FailCall("MImage::resize", 0, 1);
    ExportAndLoad();
    EXPECT_EQ(shown.errors.size(), 1u);
    EXPECT_THAT(PixelsOf("a"), IsEmpty());
    EXPECT_EQ(PixelsOf("b"), std::vector<int>(2 * 2 * 3, 90));
}

TEST_F(ExportTextures, ThereIsTextureDataOnlyForTextures) {
    Export();
    Mel("createNode layeredTexture -n stack; connectAttr stack.outColor paint.color");
    ExportAndLoad("-textures=0;");
    EXPECT_FALSE(folder.Names().contains("scene.ytt"));
    EXPECT_THAT(ExportAndLoad(), HasSubstr("\ttexture_file \"" + folder.Path("scene.ytt") + "\"\n"));
    EXPECT_EQ(folder.Read("scene.ytt"), "\0\0"s);
}

TEST_F(ExportTextures, AQuoteInThePathIsKeptInTheTextureFile) {
    if (kOnWindows) GTEST_SKIP() << "Windows allows no double quote in a name";
    AddFile("a", "paint.color", GreyPng(2, 2));
    const std::string scene = folder.Path("say\"cheese\"/scene.yrt");
    std::filesystem::create_directories(folder.Path("say\"cheese\""));
    ASSERT_EQ(
        MelError("file -force -type \"YRT Export\" -options \"-selective=0;\" -exportAll " + Quoted(scene)),
        "");
    const std::string ytt = folder.Path("say\"cheese\"/scene.ytt");
    EXPECT_THAT(ScratchFolder::ReadFile(scene), HasSubstr("\ttexture_file " + ytt + "\n"));
    YRT::XModel loaded;
    ASSERT_EQ(loaded.Load(scene, true), YRT::kSuccess) << log;
    EXPECT_EQ(loaded.GetInfo()->GetTextureFile(), ytt);
    EXPECT_EQ(loaded.GetNumImages(), 1u);
}

TEST_F(ExportTextures, TextureDataThatCannotBeWrittenFailsTheExport) {
    SKIP_WITHOUT_SYMBOLIC_LINKS();
    AddFile("a", "paint.color");
    const std::string path = folder.Path("scene.ytt");
    const struct {
        const char* target;
        std::string error;
    } cases[] = {
        {"/dev/full", "Unable to write texture file " + path + ": " + kFullDeviceWords},
        {"no/such/folder", "Unable to write texture file " + path + ": No such file or directory"},
    };
    for (const auto& [target, error] : cases) {
        std::filesystem::remove(path);
        std::filesystem::create_symlink(target, path);
        shown.errors.clear();
        EXPECT_FALSE(TryExport()) << target;
        EXPECT_THAT(shown.errors, Contains(error));
    }
}

TEST_F(ExportTextures, AnImportedNetworkCanBeExportedAgain) {
    Mel("createNode bump2d -n dents; setAttr dents.bumpDepth 0.25; connectAttr dents.outNormal "
        "paint.normalCamera;"
        "createNode envSphere -n sky; connectAttr sky.outColor paint.rc;"
        "createNode place3dTexture -n spot; setAttr spot.ty 2; connectAttr spot.wim sky.placementMatrix;");
    AddFile("wood", "paint.color", GreyPng(2, 2));
    AddFile("heights", "dents.bumpValue", "missing.png");
    AddFile("clouds", "sky.image");
    Mel("createNode place2dTexture -n grain; setAttr grain.rotateUV 90; connectAttr grain.outUV "
        "wood.uvCoord;");
    Export("-ascii=0;");

    ImportIntoNewScene();
    ExportAndLoad();

    EXPECT_THAT(shown.errors, IsEmpty());
    const auto& paint = Get<YRT::XBlinn>("paint");
    EXPECT_EQ(paint.GetDiffuseInput(), &Get("grain"));
    EXPECT_NEAR(Get<YRT::XTexPlacement2D>("grain").GetRotateUV(), 1.5708, 1e-4);
    EXPECT_STREQ(ImageOf("grain").GetName(), "wood");
    EXPECT_EQ(PixelsOf("grain"), std::vector<int>(2 * 2 * 3, 90));
    EXPECT_EQ(paint.GetBumpMap(), &Get("dents"));
    EXPECT_EQ(Get<YRT::XBumpMap>("dents").GetBumpDepth(), 0.25f);
    EXPECT_EQ(Get<YRT::XBumpMap>("dents").GetPlacement(), &Get("heights"));
    EXPECT_STREQ(ImageOf("heights").GetFileName(), "missing.png");
    EXPECT_EQ(paint.GetEnvMap(), &Get("sky"));
    EXPECT_EQ(Get<YRT::XSphereMap>("sky").GetPlacement(), &Get("spot"));
}

TEST(TextureData, SidesRoundDownToPowersOfTwo) {
    const std::pair<unsigned, unsigned> cases[] = {{0, 2},     {1, 2},       {3, 2},      {4, 4},
                                                   {640, 512}, {4096, 4096}, {8192, 4096}};
    for (const auto& [side, stored] : cases)
        EXPECT_EQ(YRTExport::RoundDownToPowerOfTwo(side), stored) << side;
}

}  // namespace
