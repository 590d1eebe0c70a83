#include "Support/ExportTest.h"
#include "Support/NamedPipe.h"
#include "exporter/ExportOptions.h"
#include "exporter/ExporterCore.h"
#include "exporter/OptionsFile.h"

namespace {

using testing::ElementsAre;
using YRTExport::ExportOptions;
using OptionsTest = ExportTest;

TEST_F(OptionsTest, TheDefaultStringNamesItsOptionsInOrder) {
    EXPECT_EQ(
        ExportOptions::DefaultString(),
        "-anim=1;-ascii=1;-blendshape=1;-camera=1;-clusters=1;-constraints=1;-compact=0;-field=1;-ik=1;"
        "-jiggle=1;-jointcluster=1;-lattice=1;-layers=1;-light=1;-locator=1;-material=1;-mesh=1;"
        "-vtxcolours=0;-vtxnormals=0;-vtxuvs=0;-nonlinear=1;-nurbscurve=1;-nurbssurface=1;-particles=1;"
        "-rlayers=1;-sculpt=1;-selective=0;-sets=1;-shaders=1;-skinning=1;-textures=1;-volumes=1;-wire=1;"
        "-wrap=1;-timeline=1;-start=1;-end=25;-remove_scale=1;-scaling_factor=1.0;-texture_filtering=1;"
        "-yrt_version=4;-yrt_new_anims=0;-yrt_new_mesh=1;-fbxskinfix=0;-animTakeOptions=1;");
}

TEST_F(OptionsTest, TheOptionHackListsTheResetValues) {
    std::string listed;
    for (const std::string& word : MelStrings("mexOptionHack \"\"")) listed += word + ' ';
    EXPECT_EQ(
        listed,
        "-anim 1 -ascii 1 -blendshape 1 -camera 1 -field 1 -ik 1 -jointcluster 1 -lattice 1 -layers 1 "
        "-light 1 -locator 1 -material 1 -mesh 1 -nurbscurve 1 -nurbssurface 1 -particles 1 -sets 1 "
        "-selective 1 -rlayers 1 -shaders 1 -skinning 1 -sounds 1 -textures 1 -vtxcolours 1 -vtxnormals 1 "
        "-vtxuvs 1 -volumes 1 -compact 0 -nonlinear 1 -clusters 1 -constraints 1 -jiggle 1 -wire 1 -wrap 1 "
        "-sculpt 1 -fbxskinfix 0 -animTakeOptions 1 -timeline 1 -start 1.000000 -end 25.000000 "
        "-texture_filtering 1 -yrt_version 4 -remove_scale 1 -scaling_factor 1.000000 ");
}

TEST_F(OptionsTest, ParsesValues) {
    const struct {
        const char *text, *flag, *value;
    } cases[] = {
        {"-compact=yes;", "-compact", "1"},
        {"-anim=Yes;", "-anim", "0"},
        {"-anim= 1;", "-anim", "0"},
        {"-anim=0;-anim=on", "-anim", "1"},
        {"-anim;-ascii=0;", "-ascii", "0"},
        {"-anim", "-anim", "0"},
        {"-anim=0;;-ascii=0;", "-anim", "1"},
        {"-anim=0;-bogus=1;", "-anim", "1"},
        {"-luaext=a.lua;-bogus=1;", "-luaext", "a.lua"},
        {"-start=-10;", "-start", "0.000000"},
        {"-start=.5;", "-start", "0.500000"},
        {"-end=+2.5;", "-end", "0.000000"},
        {"-end=1.2.3;", "-end", "0.000000"},
        {"-end=.;", "-end", "0.000000"},
        {"-end=1e2;", "-end", "0.000000"},
        {"-scaling_factor=2.5;", "-scaling_factor", "2.500000"},
        {"-scaling_factor=1e-2;", "-scaling_factor", "1.000000"},
        {"-scaling_factor=2;-scaling_factor=-2;", "-scaling_factor", "2.000000"},
        {"-scaling_factor=2;-scaling_factor=big;", "-scaling_factor", "2.000000"},
        {"-scaling_factor=inf;", "-scaling_factor", "1.000000"},
        {"-yrt_version=;", "-yrt_version", "0"},
        {"-yrt_version=-3;", "-yrt_version", "0"},
        {R"(-luaext"a b\\c\q\"\t";)", "-luaext", "a b\\c\"\t"},
        {R"(-luaext="a b";)", "-luaext", "\"a"},
    };
    for (const auto& [text, flag, value] : cases) {
        const std::vector<std::string> listed = MelStrings("mexOptionHack(" + Quoted(text) + ")");
        const auto found = std::find(listed.begin(), listed.end(), flag);
        ASSERT_NE(found, listed.end()) << text;
        EXPECT_EQ(found[1], value) << text;
    }
}

TEST_F(OptionsTest, AScalingFactorThatWouldCollapseTheSceneKeepsTheEarlierOne) {
    const struct {
        const char *text, *kept;
    } cases[] = {
        {"-scaling_factor=0;", "1.000000"},
        {"-scaling_factor=2;-scaling_factor=0.0;", "2.000000"},
        {"-scaling_factor=2;-scaling_factor=-2;", "2.000000"},
    };
    for (const auto& [text, kept] : cases) {
        shown.warnings.clear();
        const std::vector<std::string> listed = MelStrings("mexOptionHack(" + Quoted(text) + ")");
        EXPECT_EQ(listed.back(), kept) << text;
        EXPECT_THAT(shown.warnings,
                    ElementsAre(testing::AllOf(testing::StartsWith("Export option -scaling_factor="),
                                               testing::EndsWith(" is not used: expected a number above 0. "
                                                                 "The factor stays " +
                                                                 std::string(kept)))))
            << text;
    }
}

TEST_F(OptionsTest, AQuotedValueTakesEachEscapeAsItsOwnCharacter) {
    const std::pair<const char*, std::string> cases[] = {
        {R"(-luaext"a\nb";)", "a\nb"},
        {R"(-luaext"a\rb";)", "a\rb"},
        {R"(-luaext"a\tb";)", "a\tb"},
        {R"(-luaext"\r\n";)", "\r\n"},
    };
    for (const auto& [text, value] : cases) {
        const std::vector<std::string> listed = MelStrings("mexOptionHack(" + Quoted(text) + ")");
        const auto found = std::find(listed.begin(), listed.end(), "-luaext");
        ASSERT_NE(found, listed.end()) << text;
        EXPECT_EQ(found[1], value) << text;
    }
}

TEST_F(OptionsTest, AnUnknownOptionIsNamed) {
    EXPECT_TRUE(TryExport("-anim=0;-Ascii=0;-sets=0;"));
    EXPECT_THAT(shown.warnings,
                ElementsAre("Unknown export option -Ascii: every switch and number is reset, and the options "
                            "after it are ignored"));
}

TEST_F(OptionsTest, AnOpenQuoteFailsEveryCaller) {
    EXPECT_NE(MelError("mexOptionHack(" + Quoted("-luaext\"a\\") + ")"), "");
    EXPECT_THAT(shown.errors, ElementsAre("Unmatched \"", "Unable to parse argument string\n"));
    EXPECT_FALSE(TryExport("-luaext\"a"));
    EXPECT_FALSE(std::filesystem::exists(ScenePath()));
    EXPECT_ANY_THROW(Init("-luaext\"a"));
    EXPECT_NE(MelError("yrtAttribute"), "");
}

TEST(OptionsFile, SplitsMelFromLua) {
    const struct {
        const char* text;
        std::vector<std::string> mel;
        const char* lua;
    } cases[] = {
        {"a[mel]b[0][/mel]c[mel]d[/mel]", {"b[0]", "d"}, "ac"},
        {"a[mel]b[/me", {"b[/me"}, "a"},
        {"[[mel]a[me", {}, "[[mel]a[me"},
        {"\xFF[mel]a", {"a"}, "\xFF"},
    };
    for (const auto& [text, mel, lua] : cases) {
        const YRTExport::OptionsFileParts parts = YRTExport::SplitOptionsFile(text);
        EXPECT_EQ(parts.melBlocks, mel) << text;
        EXPECT_EQ(parts.lua, lua) << text;
    }
}

TEST_F(OptionsTest, RunsTheOptionsFileUpToAZeroByte) {
    SetOptionsFile(std::string("-- \xFF\n[mel]print 1;[/mel]x = 1[mel]print 2;") + '\0' + "print 3;");
    Export();
    EXPECT_EQ(shown.printed, "12");
    EXPECT_THAT(shown.warnings, ElementsAre());
}

TEST_F(OptionsTest, LuaextReplacesTheFileOfThePreferences) {
    SetOptionsFile("[mel]print 1;");
    folder.Write("other.lua", "[mel]print 2;");
    Export("-luaext=" + folder.Path("other.lua"));
    Export("-luaext=" + folder.Path("missing.lua"));
    EXPECT_EQ(shown.printed, "2");
    EXPECT_THAT(shown.warnings, ElementsAre("Could not read the options file " + folder.Path("missing.lua") +
                                            ": No such file or directory"));
}

TEST_F(OptionsTest, AnOptionsFileThatIsNoRegularFileIsNotOpened) {
    // Opening a pipe that nobody writes to would wait for ever.
    const NamedPipe pipe(folder.Path("pipe.lua"));
    ASSERT_NE(pipe.Path(), "");
    for (const std::string& path : {folder.Root(), pipe.Path()}) {
        shown.warnings.clear();
        Export("-luaext=" + path);
        EXPECT_THAT(shown.warnings,
                    ElementsAre("Could not read the options file " + path + ": it is no regular file"));
    }
}

TEST(TextureDataPath, ReplacesOnlyAnExtension) {
    EXPECT_EQ(YRTExport::TextureDataPath("C:/out/a.b.yrt"), "C:/out/a.b.ytt");
    EXPECT_EQ(YRTExport::TextureDataPath("C:/my.dir/scene"), "C:/my.dir/scene.ytt");
    EXPECT_EQ(YRTExport::TextureDataPath("my.dir\\scene"), "my.dir\\scene.ytt");
    EXPECT_EQ(YRTExport::TextureDataPath("scene"), "scene.ytt");
}

}  // namespace
