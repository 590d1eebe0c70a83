#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Support/LibraryTest.h"
#include "Support/Pattern.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace YRT {
namespace {

using FileForms = LibraryTest;
using testing::HasSubstr;
using testing::Not;

const char kLayerText[] = "DISPLAY_LAYER a { id 1 num_items 0 }\n";

Bytes LayerRecord(const char* name) { return Bytes::Node(name, 1).U32(0); }

/// Tells the size of all of `text`, but gives only its first `served` bytes: a file cut part-way, or with
/// `systemFails` one whose next read the system fails, as a file stream's does.
class FailingText : public std::streambuf {
public:
    FailingText(std::string text, std::size_t served, bool systemFails = false)
        : text_(std::move(text)), served_(served), systemFails_(systemFails) {
        seekpos(0);
    }

protected:
    int_type underflow() override {
        if (!systemFails_) return traits_type::eof();
        errno = EIO;
        throw std::ios_base::failure("the read failed");
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
        const off_type base = from == std::ios_base::beg   ? 0
                              : from == std::ios_base::cur ? off_type(position_)
                                                           : off_type(text_.size());
        return seekpos(pos_type(base + offset));
    }
    pos_type seekpos(pos_type target, std::ios_base::openmode = std::ios_base::in) override {
        if (target < 0 || std::size_t(target) > text_.size()) return pos_type(off_type(-1));
        position_ = std::size_t(target);
        char* const begin = text_.data();
        setg(begin, begin + std::min(position_, served_), begin + served_);
        return target;
    }

private:
    std::string text_;
    std::size_t served_;
    bool systemFails_;
    std::size_t position_ = 0;
};

TEST_F(FileForms, HeadersAreChecked) {
    const struct {
        const char* text;
        int result;
        const char* message;
    } cases[] = {
        {"|YRT_005A#0000#00000000|\n", kVersionTooNew, "file version 5 is newer than yrt version 4"},
        {"|YRT_003A#any#thing|\n", kSuccess, "File is from an older yrt version."},
        {"|YRT_004A#0000#00000000|", kCannotOpen, "ends in its header"},
        {"|YRT_004A#0000#00000000|\n", kSuccess, "in.yrt\" holds no nodes"},
        {"|YRT_004A#0000#00000000|\nINFO info { user u host h texture_file none format_version YRT_004A\n"
         "send_bug_reports_to x application a original_file o date 1/1/2010 time 1.1:1 }\n",
         kSuccess, "holds no nodes"},
        // A file that ends has no reason of the system's.
        {"|YRT_004B#0000", kReadWriteError, "expected to read/write 24 elements got 14\n"},
        {"|YRT_004", kNotThisFormat, "is not an yrt file"},
        {"|YRT_0/4A#0000#00000000|\n", kNotThisFormat, "is not an yrt file"},
        {"", kNotThisFormat, "is not an yrt file"},
    };
    for (const auto& [text, result, message] : cases) {
        log.clear();
        errno = ENOENT;  // a reason that no read gave
        EXPECT_EQ(LoadFile(model, text), result) << text;
        EXPECT_THAT(log, HasSubstr(message));
    }
    EXPECT_EQ(model.LoadAsciiFile(folder.Write("b.yrt", Bytes::File().Get()), true), kNotThisFormat);
    // The readers of both forms, which the binary conversion of a text calls itself, say why they cannot
    // open.
    const std::string missing = folder.Path("missing.yrt");
    for (const auto load : {&XModel::LoadAsciiFile, &XModel::LoadBin}) {
        log.clear();
        EXPECT_EQ((model.*load)(missing, true), kCannotOpen);
        EXPECT_EQ(log, "Error : file \"" + missing + "\" failed to open: " + std::strerror(ENOENT) + '\n');
    }
    log.clear();
    EXPECT_EQ(LoadBytes(Bytes::File()), kSuccess);
    EXPECT_THAT(log, HasSubstr("holds no nodes"));
}

TEST_F(FileForms, TextEndsItsLinesAsTheSystemsTextFilesDo) {
    Make<XDisplayLayer>("a");
    model.GetSaveFlags().Set(kSaveAscii);
    const std::string path = folder.Path("layer.yrt");
    ASSERT_EQ(model.Save(path), kSuccess) << log;
    const std::string lines = Header() + "DISPLAY_LAYER a\n{\n\tid 1\n\tnum_items 0\n}\n";
    std::string windowsLines;
    for (const char c : lines) windowsLines += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(folder.Read("layer.yrt"), kOnWindows ? windowsLines : lines);

    for (const std::string& text : {lines, windowsLines}) {
        model.Clear();
        ASSERT_EQ(model.Load(folder.Write("layer.yrt", text)), kSuccess) << log;
        EXPECT_EQ(Header() + SaveText(model), lines);
    }
}

TEST_F(FileForms, TextAfterAGoodChunk) {
    const struct {
        const char* text;
        int result;
        const char* message;
    } cases[] = {
        {"FOO bar { a {x b }y c }\n", kSuccess, "Dumping Unknown Chunk: header: FOO name: bar"},
        {"render_layer b { }", kSuccess, "header: render_layer"},
        {"stray\n", kSuccess, "ends in a word that begins no chunk: stray"},
        {"RENDER_LAYER b {\r\n id 2 NUM_ITEMS +1 -1 unknown words }\r\n", kSuccess,
         "Warning : Chunk RENDER_LAYER b holds text that its reader does not take, from \"unknown\" on"},
        // A custom node's body is passed over as a matter of course.
        {"NEW_NODE { base_type none type_name fx header X }\nX c { id 3 any words }\n", kSuccess, nullptr},
        {"RENDER_LAYER b { id 2 num_items 0 }\n", kSuccess, nullptr},
        {"FOO bar baz\n", kReadWriteError, "Missing Bracket '{' after chunk name"},
        {"FOO bar { {\n}\n", kReadWriteError, "found the end of the file"},
        {"BONE\n", kReadWriteError, "Could not read chunk BONE"},
        {"BONE b", kReadWriteError, "malformed chunk header"},
        {"RENDER_LAYER b { id 2 Items 0 }\n", kReadWriteError, "Expected num_items got items ["},
        {"RENDER_LAYER b { id 2\nnum_items 2 1\nx }\n", kReadWriteError, "RENDER_LAYER b at line 5 "},
        {"RENDER_LAYER b { id 2 num_items 4000000000 1 }\n", kReadWriteError,
         "cannot hold a count of 4000000000"},
        {"RENDER_LAYER b { id 2 num_items 0 more text", kReadWriteError, "Unexpected end of file"},
        {"RENDER_LAYER b { id 2 num_items 0 }", kReadWriteError, "Could not read chunk RENDER_LAYER b"},
    };
    for (const auto& [text, result, message] : cases) {
        log.clear();
        EXPECT_EQ(LoadText(kLayerText + std::string(text)), result) << text;
        if (message) {
            EXPECT_THAT(log, HasSubstr(message)) << text;
        } else {
            EXPECT_THAT(log, Not(HasSubstr("Warning"))) << text;
        }
        EXPECT_NE(model.FindNode("a"), nullptr);
    }
}

TEST_F(FileForms, TextThatReadingPassesOverIsWarnedOfWhereItIs) {
    // A word, a name or an id that the file cannot hold as it stands. The load goes on as it always has.
    const struct {
        const char* sample;
        const char* whole;
        const char* damaged;
        const char* where;  // null where the change is no damage
        const char* what;
    } cases[] = {
        {"Meshes", "usage kTexCoord", "usage kTexC\xd1ord", "Chunk POLYGON_MESH polygons, line 74: ",
         "expected one of kNone, kVertex, kFogCoord, kTexCoord, kColour, kNormal, kBiNormal, kTangent, kTBN, "
         "found \"kTexC\\xd1ord\": it keeps kNone\n"},
        {"Meshes", "usage kColour", "usage kBiTangent", nullptr, nullptr},
        {"Dynamics", "particle_type MULTI_STREAK", "particle_type POINTS", nullptr, nullptr},
        {"Dynamics", "particle_type MULTI_STREAK", "particle_type MULTI_STR3AK",
         "Chunk PARTICLE sparks, line 17: ", "found \"MULTI_STR3AK\": it keeps POINT\n"},
        {"Meshes", "point_index_set \"the points\"", "point_index_set \"the po\tnts\"",
         "Chunk POLYGON_MESH polygons, line 59: ", "found \"the po\\x09nts\": it has no point index set\n"},
        {"ExtraAttributes", "g int -1", "g iXt -1",
         "Chunk DISPLAY_LAYER holder, line 14: expected one of bool, ",
         "found \"iXt\": it keeps attribute \"g\" without the rest of its line\n"},
        {"ExtraAttributes", "ATTR c 0", "ATTR cc 0", "Chunk DISPLAY_LAYER holder, line 64: ",
         "expected the name of an extra attribute of the node, found \"cc\": its connections are dropped\n"},
        {"Lights", "type colour", "type c0lour", "Chunk VOLUME_LIGHT volume, line 115: ",
         "expected the ramp's type, colour or curve, found \"c0lour\": it is read as colour\n"},
        {"Lights", "type curve", "type curves",
         "Chunk VOLUME_LIGHT volume, line 120: ", "found \"curves\": it is read as curve\n"},
        {"Rigging", "rotation_order xyz", "rotation_order \x01yz", "Chunk BONE a, line 20: ",
         "expected one of xyz, xzy, yxz, yzx, zxy, zyx, found \"\\x01yz\": it keeps xyz\n"},
        {"Animation", "pre_infinity kInfinityConstant", "pre_infinity kInfinityC0nstant",
         "Chunk ANIMATION_TAKE walk, line 83: ", "found \"kInfinityC0nstant\": it keeps kInfinity"},
        {"Animation", "BONE_ANIM 1\n\t{", "BONE_ANIM 1\n\t(", "Chunk ANIM_CYCLE run, line 163: ",
         "expected { after BONE_ANIM 1, found \"(\": it is taken for it\n"},
        {"Animation", "ATTR translate", "ATTR tr4nslate",
         "Chunk ANIMATION_TAKE walk, line 107: ", "found \"tr4nslate\": the channel animates nothing\n"},
        {"Rigging", "\tid 1\n", "\tid -1\n",
         "Chunk BONE a, line 4: ", "expected an id from 1 to 4294967294, found \"-1\"\n"},
        {"Rigging", "\tid 1\n", "\tid 0\n", "Chunk BONE a, line 4: ", "found \"0\"\n"},
        // Writers link to no node with -1.
        {"Rigging", "parent 0", "parent -1", nullptr, nullptr},
    };
    for (const auto& [sample, whole, damaged, where, what] : cases) {
        std::ifstream file(YRT_SOURCE_DIR "/tests/YRT/Samples/" + std::string(sample) + ".yrt",
                           std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(file), {});
        const std::size_t at = text.find(whole);
        ASSERT_NE(at, std::string::npos) << whole;
        text.replace(at, std::strlen(whole), damaged);
        log.clear();
        model.Clear();
        EXPECT_EQ(LoadFile(model, text), kSuccess) << damaged;
        if (where) {
            EXPECT_THAT(log, testing::AllOf(HasSubstr(std::string("Warning : ") + where), HasSubstr(what)))
                << damaged;
        } else {
            EXPECT_THAT(log, Not(HasSubstr("Warning"))) << damaged;
        }
    }
}

TEST_F(FileForms, TextThatCannotBeReadToItsEndFails) {
    // Longer than one block of reading, so that the failure comes after whole chunks have been read.
    std::string whole = Header();
    for (int id = 1; id <= 4000; ++id)
        whole += "DISPLAY_LAYER l" + std::to_string(id) + " { id " + std::to_string(id) + " num_items 0 }\n";
    const std::size_t boundary = whole.find("DISPLAY_LAYER l3000 ");
    // A cut has no reason of the system's; a failed read gives it. A header that cannot be read is no sign of
    // another format.
    const std::string cut = "could not be read to its end\n";
    const std::string failed = "could not be read to its end: " + std::string(std::strerror(EIO)) + '\n';
    const struct {
        std::size_t served;
        bool systemFails;
        int result;
        std::string message;
    } cases[] = {
        {boundary, false, kReadWriteError, cut},
        {boundary + 5, false, kReadWriteError, cut},
        {whole.size() - 1, false, kReadWriteError, cut},
        {whole.size(), false, kSuccess, ""},
        {boundary, true, kReadWriteError, failed},
        {0, true, kReadWriteError, "Could not read the header of \"cut.yrt\": the file " + failed},
        {0, false, kReadWriteError, "Could not read the header of \"cut.yrt\": the file " + cut},
    };
    for (const auto& [served, systemFails, result, message] : cases) {
        SCOPED_TRACE(testing::Message() << served << (systemFails ? " failed" : " cut"));
        FailingText text(whole, served, systemFails);
        std::istream stream(&text);
        log.clear();
        model.Clear();
        errno = ENOENT;  // a reason that no read gave
        EXPECT_EQ(model.LoadAscii(stream, "cut.yrt", true), result);
        if (message.empty()) {
            EXPECT_THAT(log, Not(HasSubstr("could not be read")));
        } else {
            EXPECT_THAT(log, HasSubstr(message));
        }
        EXPECT_THAT(log, Not(HasSubstr(std::strerror(ENOENT))));
    }
}

TEST_F(FileForms, BinaryChunksBetweenGoodOnesAreSkippedAloud) {
    const auto head = [](unsigned type, unsigned size) { return Bytes().U16(type).U8(0, 0).U32(size); };
    // The second chunk starts at byte 26 + 19 (the header, the image count and the first layer).
    const struct {
        const char* what;
        Bytes chunk;
        int result;
        std::size_t nodes;
        const char* warning;
    } cases[] = {
        {"unknown type", Bytes().Chunk(200, Bytes().U32(1, 2, 3)), kSuccess, 2,
         "Skipped the chunk of type 200 at byte 45: no node type of this number can be made"},
        {"abstract type", Bytes().Chunk(25, LayerRecord("x")), kSuccess, 2,
         "Skipped the chunk of type 25 at byte 45: no node type of this number"},
        {"undeclared inherited type", Bytes().Chunk(0xD000, LayerRecord("x")), kSuccess, 2,
         "Skipped the chunk of type 53248 at byte 45: the file declares no inherited type"},
        {"failed record", Bytes().Chunk(20, Bytes::Node("x", 5).U32(0xFFFFFFFF)), kSuccess, 2,
         "Could not read the chunk of type 20 at byte 45: XFileIO::DoData : expected to read/write"},
        {"size too small", head(20, 1).Raw(LayerRecord("x").Get()), kSuccess, 3,
         "Warning : The chunk of type 20 at byte 45 holds 1 bytes, but its node \"x\" took 19"},
        {"size too large", head(20, 9999).Raw(LayerRecord("x").Get()), kSuccess, 3,
         "holds 9999 bytes, but its node \"x\" took 19"},
        {"end mark", head(0, 0), kSuccess, 1,
         "Warning : The chunks end early, at byte 45: a chunk of type 0 is followed by 19 bytes"},
        {"skipping size 0", head(200, 0), kReadWriteError, 1, "XModel::LoadBin : header byte size 0"},
        {"skipping size 7", head(200, 7), kReadWriteError, 1, "cannot have a size of 7"},
        {"skipping past the end", head(200, 9999), kReadWriteError, 1, "cannot have a size of 9999"},
    };
    for (const auto& [what, chunk, result, nodes, warning] : cases) {
        log.clear();
        EXPECT_EQ(
            LoadBytes(Bytes::File().Chunk(20, LayerRecord("a")).Raw(chunk.Get()).Chunk(20, LayerRecord("b"))),
            result)
            << what;
        EXPECT_EQ(model.GetNodes().size(), nodes) << what;
        EXPECT_THAT(log, HasSubstr(warning)) << what;
    }
    // A mark that the file ends with is its proper end.
    log.clear();
    EXPECT_EQ(LoadBytes(Bytes::File().Chunk(20, LayerRecord("a")).Raw(head(0, 0).Get())), kSuccess);
    EXPECT_THAT(log, Not(HasSubstr("Warning")));
}

TEST_F(FileForms, BinaryFileCutInsideAChunkFails) {
    // A joint with one instance of two material groups, so that the cuts fall in every kind of run.
    const std::string bone = BoneRecord("a", 1).Get();
    const Bytes instance = Bytes().U32(1).Str("i").U32(5).U8(1).U32(2).U32(3, 2, 0, 1).U32(4, 1, 2);
    const Bytes joint = Bytes().Raw(bone.substr(0, bone.size() - 4)).Raw(instance.Get()).U8(1);
    const std::string whole = Bytes::File().Chunk(87, joint).Get();
    ASSERT_EQ(LoadBytes(Bytes().Raw(whole)), kSuccess) << log;
    XInstanceList instances;
    model.GetInstances(instances);
    ASSERT_EQ(instances.size(), 1);
    EXPECT_EQ(instances[0]->GetNumMaterialGroups(), 2);
    for (std::size_t size = 9; size < whole.size(); ++size) {
        const int expected = size == Bytes::File().Get().size() ? kSuccess : kReadWriteError;
        EXPECT_EQ(LoadBytes(Bytes().Raw(whole.substr(0, size))), expected) << size;
    }
}

TEST_F(FileForms, RecordsThatEachRunToTheEndAreNotAllTried) {
    constexpr unsigned kChunks = 20'000, kChunkSize = 20;
    Bytes file = Bytes::File();
    // Each set's items cover the rest of the file, which leaves nothing for its annotation.
    for (unsigned left = kChunks; left-- > 0;)
        file.Chunk(22, Bytes::Node("ab", 1).U32(left * kChunkSize / 4));
    EXPECT_EQ(LoadBytes(file), kReadWriteError);
    EXPECT_NE(log.find("Too many records"), std::string::npos);
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
TEST_F(FileForms, RunningOutOfMemorySaysSo) {
    constexpr std::int32_t kSide = 2048;
    constexpr std::size_t kPixelBytes = std::size_t{kSide} * kSide * 4;
    XImageData image;
    image.SetPixels(kSide, kSide, 4, XImageData::Pixels(kPixelBytes));
    model.AddImage(std::move(image));
    const std::string path = folder.Write("large.yrt", SaveBytes(model));
    model.Clear();

    // In a child, with room for everything but the pixels.
    const auto loadWithLittleMemory = [&] {
        std::ifstream status("/proc/self/statm");
        std::size_t pages = 0;
        status >> pages;
        const rlim_t room = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kPixelBytes / 4;
        const rlimit limit{room, room};
        setrlimit(RLIMIT_AS, &limit);
        log.clear();
        const int result = model.Load(path, true);
        std::fprintf(stderr, "%d %s", result, log.c_str());
        std::exit(
            result == kReadWriteError && log.find("there is not enough memory") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(loadWithLittleMemory(), testing::ExitedWithCode(0), "");
}
#endif

TEST_F(FileForms, InfoIsReadLooselyAndWrittenExactly) {
    const std::string info =
        "INFO info { user \"a b\" host box texture_file \"none\" format_version YRT_003A send_bug_reports_to "
        "x@y\n"
        "application \"\" original_file \"C:\\my scene.mb\" date 5/3/2010 time 9.07:05 }\n";
    ASSERT_EQ(LoadText(info + info), kSuccess) << log;
    const Bytes record =
        Bytes().U32(48).Str("C:\\my scene.mb").Str("").Str("a b").Str("box").U32(5, 3, 2010, 9, 7, 5);
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(162, record).Get());

    ASSERT_EQ(LoadBytes(Bytes::File().Chunk(162, record)), kSuccess);
    EXPECT_THAT(
        SaveText(model),
        MatchesPattern("INFO info\n\\{\n\tuser \".+\"\n\thost \".+\"\n\ttexture_file \"none\"\n"
                       "\tformat_version YRT_004A\n\tsend_bug_reports_to [^ ]+@[^ ]+\n\tapplication \"\"\n"
                       "\toriginal_file \"C:.my scene.mb\"\n\tdate [0-9]+/[0-9]+/[0-9]{4}\n"
                       "\ttime [0-9]+\\.[0-9]+:[0-9]+\n\\}\n"));

    // A double quote survives where the text can be one token; a blank beside it leaves no form that keeps
    // it.
    const struct {
        const char* path;
        const char* line;
        const char* read;
    } quotes[] = {
        {"/say\"cheese\"/s.ytt", "\ttexture_file /say\"cheese\"/s.ytt\n", "/say\"cheese\"/s.ytt"},
        {"/say \"cheese\"/s.ytt", "\ttexture_file \"/say 'cheese'/s.ytt\"\n", "/say 'cheese'/s.ytt"},
        {"\"/s.ytt", "\ttexture_file \"'/s.ytt\"\n", "'/s.ytt"},
    };
    for (const auto& [path, line, read] : quotes) {
        model.GetInfo()->SetTextureFile(path);
        const std::string text = SaveText(model);
        EXPECT_THAT(text, HasSubstr(line));
        ASSERT_EQ(LoadText(text.substr(text.find("INFO"))), kSuccess) << log;
        EXPECT_EQ(model.GetInfo()->GetTextureFile(), read);
    }

    EXPECT_EQ(LoadText(Replaced(info, "003A", "005A")), kReadWriteError);
    EXPECT_EQ(LoadText(Replaced(info, "YRT_", "ABC_")), kReadWriteError);
    for (const auto& [from, to] : {std::pair{"5/3/2010", "5/March/2010"},
                                   {"5/3/2010", "5/3"},
                                   {"5/3/2010", "5.3.2010"},
                                   {"9.07:05", "9.07"},
                                   {"9.07:05", "nine"}})
        EXPECT_EQ(LoadText(Replaced(info, from, to)), kReadWriteError) << to;
    EXPECT_THAT(log, testing::AllOf(HasSubstr("is not supported by this version of the SDK"),
                                    HasSubstr("Incorrect format")));
    EXPECT_EQ(model.GetInfo(), nullptr);
    EXPECT_EQ(GetVersionField8(), "0004.1.2");
    EXPECT_THAT(GetBanner("tool"), testing::StartsWith("YRT tool - build 4.1.2.0 - ["));
}

TEST_F(FileForms, ImagesComeFromTheTextureDataFileAndStayInTheBinaryForm) {
    const Bytes images = Bytes()
                             .U16(7)
                             .U8(0x12, 2)
                             .Str("a.png")
                             .Str("a")
                             .Raw(std::string(24, 'p'))
                             .U16(8)
                             .U8(0x30, 3)
                             .Str("")
                             .Str("thin");
    const Bytes huge = Bytes().U16(9).U8(0xFF, 3).Str("").Str("cut").Raw("pixels");
    const std::string info =
        "INFO info { user u host h texture_file \"D:\\gone\\maps.ytt\" format_version YRT_004A "
        "send_bug_reports_to x\n"
        "application a original_file o date 1/1/2010 time 1.1:1 }\n";

    ASSERT_EQ(LoadText(info), kSuccess);
    EXPECT_THAT(log, HasSubstr("Warning : texture file not found \"D:\\gone\\maps.ytt\""));
    folder.Write("maps.ytt", Bytes().U16(3).Raw(images.Get()).Raw(huge.Get()).Get());
    ASSERT_EQ(LoadText(info), kSuccess);
    ASSERT_EQ(model.GetNumImages(), 2);
    EXPECT_EQ(model.GetImage(0)->GetWidth(), 4);
    EXPECT_STREQ(model.GetImage(0)->GetFileName(), "a.png");
    EXPECT_TRUE(model.GetImage(1)->GetPixels().empty());
    EXPECT_EQ(SaveBytes(model).find(Bytes().U16(2).Raw(images.Get()).Get()), 24);

    folder.Write("in.ytt", Bytes().U16(1).Raw(images.Get()).Get());  // the scene's own name comes first
    ASSERT_EQ(LoadText(info), kSuccess);
    EXPECT_EQ(model.GetNumImages(), 1);
    EXPECT_EQ(LoadBytes(Bytes().Raw("|YRT_004B#0000#00000000|").U16(1).Raw(huge.Get())), kReadWriteError);

    for (int i = 0; i <= 65535; ++i) model.AddImage({});
    EXPECT_EQ(model.Save(folder.Path("many.yrt")), kReadWriteError);
}

TEST_F(FileForms, TextureDataThatCannotBeReadWholeIsAnErrorAndEndsTheSearch) {
    // 2 × 2 pixels of 2 channels: 22 bytes.
    const std::string image = Bytes().U16(7).U8(0x11, 1).Str("a.png").Str("a").Raw(std::string(8, 'p')).Get();
    const std::string info =
        "INFO info { user u host h texture_file \"D:\\gone\\maps.ytt\" format_version YRT_004A "
        "send_bug_reports_to x\n"
        "application a original_file o date 1/1/2010 time 1.1:1 }\n";
    // Found after the stored path, and before this one, which would add its image to any list.
    folder.Write("maps.ytt", Bytes().U16(1).Raw(image).Get());
    const std::string sibling = folder.Path("in.ytt");
    const struct {
        const char* what;
        std::string file;
        int result;
        int images;
        std::string message;
    } cases[] = {
        {"cut in its second image", Bytes().U16(2).Raw(image).Raw(image.substr(0, 10)).Get(), kReadWriteError,
         1,
         "Error : Could not read image 2 of 2, which starts at byte 24\nError : Could not read texture file "
         "\"" +
             sibling + "\" whole: it is cut short; 1 whole images of it are kept\n"},
        {"empty", "", kReadWriteError, 0, "whole: it is cut short; 0 whole images of it are kept"},
        {"count lowered", Bytes().U16(0).Raw(image).Get(), kSuccess, 0,
         "Warning : Texture file \"" + sibling +
             "\" should end after its 0 images, at byte 2, but holds 22 bytes more, which are not read\n"},
        {"a byte more", Bytes().U16(1).Raw(image).U8(0).Get(), kSuccess, 1,
         "should end after its 1 images, at byte 24, but holds 1 bytes more"},
        {"whole", Bytes().U16(1).Raw(image).Get(), kSuccess, 1, ""},
    };
    for (const auto& [what, file, result, images, message] : cases) {
        SCOPED_TRACE(what);
        folder.Write("in.ytt", file);
        log.clear();
        // The scene reads on: texture data is no part of it.
        ASSERT_EQ(LoadText(info), kSuccess);
        EXPECT_EQ(model.GetNumImages(), images);
        EXPECT_THAT(log, HasSubstr("texture file not found \"D:\\gone\\maps.ytt\""));
        if (message.empty()) {
            EXPECT_THAT(log, Not(HasSubstr(sibling)));
        } else {
            EXPECT_THAT(log, HasSubstr(message));
        }
        model.Clear();
        EXPECT_EQ(model.LoadTextureData(sibling), result);
        EXPECT_EQ(model.GetNumImages(), images);
    }
}

TEST_F(FileForms, TextureDataWhoseReadTheSystemFailsNamesItsReason) {
    SKIP_ON_WINDOWS("Windows has no file whose reads the system fails");
    // Reading the memory of this process at its address 0 fails.
    EXPECT_EQ(model.LoadTextureData("/proc/self/mem"), kReadWriteError);
    EXPECT_THAT(log, HasSubstr("Could not read texture file \"/proc/self/mem\" whole: " +
                               std::string(std::strerror(EIO)) + "; 0 whole images of it are kept\n"));
}

TEST_F(FileForms, AnnotationsRunToTheLastQuoteOfTheirLine) {
    for (const auto& [written, read] : {std::pair{"\"a \"b\" } c\"\n", "a \"b\" } c"},
                                        {"\"\"\n", ""},
                                        {"\"open end\n", "open"},
                                        {"bare word\n", "bare"}}) {
        ASSERT_EQ(LoadText(std::string("OBJECT_SET s { id 1 num_items 0 annotation ") + written + "}\n"),
                  kSuccess);
        EXPECT_STREQ(Get<XObjectSet>("s").GetAnnotation(), read);
    }
    XObjectSet::Properties().SetString(&Get("s"), 2, std::string("a\0b", 3));
    EXPECT_THAT(SaveText(model), HasSubstr("\tannotation \"a\"\n"));
}

TEST_F(FileForms, AnAnnotationOfSeveralLinesIsSavedAsOne) {
    Make<XObjectSet>("s").SetAnnotation("first line\n}\n\"rest\"\n");
    Make<XDisplayLayer>("after");
    const std::string text = SaveText(model);

    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_STREQ(Get<XObjectSet>("s").GetAnnotation(), "first line } \"rest\" ");
    EXPECT_NE(model.FindNode("after"), nullptr);
}

}  // namespace
}  // namespace YRT
