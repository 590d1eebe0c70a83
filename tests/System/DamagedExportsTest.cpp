// Exports with a byte changed, a count moved by one or the end cut off, loaded one after another in this
// process. A load may fail, warn or give all that the whole file gives; it may not lose part of the scene
// and say nothing. Only a cut at the end of a chunk cannot be told from a whole file.

#include <charconv>
#include <cstring>
#include <set>
#include <sstream>

#include "System/SystemTest.h"

namespace {

using namespace YRT;

/// What a load that lost part of the scene has less of.
struct Inventory {
    std::size_t nodes = 0;
    std::size_t cycles = 0;
    std::size_t cycleChannels = 0;
    std::size_t takeChannels = 0;
    std::size_t streams = 0;
    std::size_t instances = 0;
    std::size_t images = 0;

    explicit Inventory(const XModel& model)
        : nodes(model.GetNodes().size()), cycles(model.GetNumAnimCycles()), images(model.GetNumImages()) {
        for (std::uint32_t i = 0; i < model.GetNumAnimCycles(); ++i) {
            const XAnimCycle& cycle = *model.GetAnimCycle(i);
            XIndexArray ids;
            cycle.GetSampledBoneIds(ids);
            cycleChannels += ids.size() + cycle.GetAnimCurveLists().size();
        }
        for (const XBase* node : model.GetNodes()) {
            if (const auto* bone = NodeCast<XBone>(node)) {
                XInstanceList held;
                bone->GetInstances(held);
                instances += held.size();
            }
            const auto* take = NodeCast<XAnimationTake>(node);
            for (std::uint32_t i = 0; take && i < take->GetNumAnimatedNodes(); ++i) {
                const XTakeNode& record = *take->GetAnimatedNode(i);
                takeChannels += record.GetNumAttributes();
                for (std::uint32_t j = 0; j < record.GetNumAttributes(); ++j)
                    streams += record.GetAttribute(j)->GetNumStreams();
            }
        }
    }

    /// What `whole` has more of, or empty.
    std::string Lost(const Inventory& whole) const {
        std::string lost;
        const auto compare = [&](const char* what, std::size_t here, std::size_t there) {
            if (here < there)
                lost += std::string(lost.empty() ? "" : ", ") + std::to_string(there - here) + ' ' + what;
        };
        compare("nodes", nodes, whole.nodes);
        compare("cycles", cycles, whole.cycles);
        compare("cycle channels", cycleChannels, whole.cycleChannels);
        compare("take channels", takeChannels, whole.takeChannels);
        compare("streams", streams, whole.streams);
        compare("instances", instances, whole.instances);
        compare("images", images, whole.images);
        return lost;
    }
};

/// Where a chunk ends, and the file may be cut without a trace. `path` holds the file.
std::set<std::size_t> ChunkEnds(const std::string& file, const std::string& path, bool binary) {
    std::set<std::size_t> ends;
    if (binary) {
        // The chunks follow the images.
        XFileIO io(path.c_str(), true);
        XModel images;
        io.Seek(24);
        images.ReadImages(io);
        for (std::size_t start = io.Tell(); start + 8 <= file.size();) {
            std::uint32_t size = 0;
            std::memcpy(&size, file.data() + start + 4, sizeof size);
            start += size;
            ends.insert(start);
            if (size == 0) break;
        }
        return ends;
    }
    // A top-level chunk ends with a line that holds only its closing brace; what follows it is whitespace up
    // to the next chunk. The exporter's lines end as the system's text files do.
    for (std::size_t close = file.find("\n}"); close != std::string::npos;
         close = file.find("\n}", close + 1)) {
        std::size_t end = close + 2;
        if (end == file.size() || !IsSpace(file[end])) continue;
        do ends.insert(end);
        while (end < file.size() && IsSpace(file[end++]));
    }
    return ends;
}

/// The counts of a text file: the number after a keyword that says what it counts.
std::vector<std::pair<std::size_t, std::size_t>> CountsInText(const std::string& file) {
    std::vector<std::pair<std::size_t, std::size_t>> counts;  // where the number is, and its length
    std::istringstream lines(file);
    std::size_t lineStart = 0;
    for (std::string line; std::getline(lines, line); lineStart += line.size() + 1) {
        const std::size_t keyword = line.find_first_not_of('\t');
        const std::size_t blank = line.find(' ', keyword);
        if (keyword == std::string::npos || blank == std::string::npos) continue;
        const std::string_view word = std::string_view(line).substr(keyword, blank - keyword);
        if (!word.starts_with("num_") && word.find("count") == std::string_view::npos) continue;
        const std::size_t digits = line.find_first_not_of("0123456789", blank + 1);
        const std::size_t length = (digits == std::string::npos ? line.size() : digits) - (blank + 1);
        if (length != 0) counts.emplace_back(lineStart + blank + 1, length);
    }
    return counts;
}

class DamagedExports : public SystemTest, private XBasicLogger {
protected:
    ~DamagedExports() override { SetLogger(nullptr); }

    /// Loads each variant that `makeVariants` hands to its argument, and checks it against the whole file.
    template <class MakeVariants>
    void Sweep(const std::string& path, MakeVariants makeVariants) {
        // The plug-ins' entry points, which the examples ran, register the types and the logger as well.
        RegisterTypes(this);
        const bool binary = folder.ReadFile(path)[8] == 'B';
        whole_ = folder.ReadFile(path);
        scratch_ = folder.Path("variant.yrt");
        folder.Write("variant.yrt", whole_);
        const std::unique_ptr<XModel> model = LoadVariant(binary, whole_);
        ASSERT_EQ(warnings_ + errors_, 0u) << path << " must load without a message";
        const Inventory whole(*model);
        const std::set<std::size_t> chunkEnds = ChunkEnds(whole_, path, binary);
        ASSERT_GT(chunkEnds.size(), 5u);

        std::size_t variants = 0;
        makeVariants([&](const std::string& variant, const std::string& change) {
            ++variants;
            const std::unique_ptr<XModel> loaded = LoadVariant(binary, variant);
            if (!loaded || warnings_ + errors_ != 0) return;
            if (variant.size() < whole_.size() && whole_.starts_with(variant) &&
                chunkEnds.count(variant.size()))
                return;
            const std::string lost = Inventory(*loaded).Lost(whole);
            EXPECT_EQ(lost, "") << path << ": " << change << " loads without a warning";
        });
        EXPECT_GT(variants, 100u);
    }

    /// Every cut, byte change and count change that the sweep takes, in one file of either form.
    void SweepAll(const std::string& path) {
        Sweep(path, [&](const auto& check) {
            const std::string whole = folder.ReadFile(path);
            const bool binary = whole[8] == 'B';
            // A binary variant goes through a file, which costs more than a load, most of all under Wine.
            const std::size_t cases = binary ? 250 : 500;
            const std::size_t stride = std::max<std::size_t>(1, whole.size() / cases);
            for (std::size_t size = 0; size < whole.size(); size += stride)
                check(whole.substr(0, size), "a cut to " + std::to_string(size) + " bytes");
            for (const std::size_t end : ChunkEnds(whole, path, binary)) {
                for (const std::size_t size : {end - 1, end + 1}) {
                    if (size < whole.size())
                        check(whole.substr(0, size), "a cut to " + std::to_string(size) + " bytes");
                }
            }
            const std::size_t changeStride = std::max<std::size_t>(1, whole.size() / cases) | 1;
            for (std::size_t at = 24; at < whole.size(); at += changeStride) {
                const char byte = whole[at];
                for (const char changed :
                     {'\0', '\xff', static_cast<char>(byte + 1), static_cast<char>(byte - 1)}) {
                    std::string variant = whole;
                    variant[at] = changed;
                    check(variant, "byte " + std::to_string(at) + " made " + std::to_string(changed & 0xff));
                }
            }
            if (!binary) {
                for (std::size_t at = 0; at < whole.size(); ++at) {
                    if (whole[at] != '\n') continue;
                    std::string variant = whole;
                    variant[at] = '\0';
                    check(variant, "the line break at byte " + std::to_string(at) + " made 0");
                }
                for (const auto& [at, length] : CountsInText(whole)) {
                    std::uint64_t count = 0;
                    std::from_chars(whole.data() + at, whole.data() + at + length, count);
                    for (const std::uint64_t changed : {count + 1, count - 1}) {
                        if (count == 0 && changed > count) continue;
                        const std::string variant =
                            whole.substr(0, at) + std::to_string(changed) + whole.substr(at + length);
                        check(variant,
                              "the count at byte " + std::to_string(at) + " made " + std::to_string(changed));
                    }
                }
            }
        });
    }

    /// Loads `variant` of the export at `path`, and gives whether it loaded and the messages that it gave.
    std::pair<bool, std::string> LoadWithMessages(const std::string& path, const std::string& variant) {
        RegisterTypes(this);
        textPath_ = path;
        scratch_ = folder.Path("variant.yrt");
        const bool loaded = LoadVariant(variant[8] == 'B', variant) != nullptr;
        return {loaded, messages_};
    }

private:
    std::unique_ptr<XModel> LoadVariant(bool binary, const std::string& content) {
        warnings_ = errors_ = 0;
        messages_.clear();
        auto model = std::make_unique<XModel>();
        if (binary) {
            // The binary reader takes a path. Removing the file first spares the file system the flush that
            // overwriting asks it for.
            std::filesystem::remove(scratch_);
            folder.Write("variant.yrt", content);
            if (model->Load(scratch_) != kSuccess) return nullptr;
        } else {
            std::istringstream text(content);
            // The path finds the texture data beside the export.
            if (model->LoadAscii(text, textPath_, true) != kSuccess) return nullptr;
            model->UpdateBoneMatrices();
        }
        return model;
    }

public:
    std::string textPath_;

private:
    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override {
        warnings_ += level == kLogWarning;
        errors_ += level == kLogError;
        if (level == kLogWarning || level == kLogError) messages_ += message + '\n';
    }

    std::string whole_;
    std::string scratch_;
    std::size_t warnings_ = 0;
    std::size_t errors_ = 0;
    std::string messages_;
};

TEST_F(DamagedExports, LoseNothingWithoutSayingSo) {
    RunExample("character");
    RunExample("effects");
    for (const char* name : {"character-text-take", "effects-text-cycle", "character-binary-take",
                             "character-binary-cycle", "effects-binary-take"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.Path(std::string("out/") + name + ".yrt");
        textPath_ = path;
        SweepAll(path);
    }
}

/// The export with the last take node's count of attributes lowered by one, as its record holds it: the
/// node's id, the count and the count of user attributes.
std::string WithTakeCountLowered(const std::string& whole, const XModel& model) {
    const XAnimationTake* take = nullptr;
    for (const XBase* node : model.GetNodes()) take = take ? take : NodeCast<XAnimationTake>(node);
    if (!take || take->GetNumAnimatedNodes() == 0) return {};
    const XTakeNode& last = *take->GetAnimatedNode(take->GetNumAnimatedNodes() - 1);
    const std::uint32_t fields[] = {last.GetNodeId(), last.GetNumAttributes(), 0};
    std::string record(sizeof fields, '\0');
    std::memcpy(record.data(), fields, sizeof fields);
    const std::size_t at = whole.rfind(record);
    if (at == std::string::npos || fields[1] == 0) return {};
    std::string variant = whole;
    const std::uint32_t lowered = fields[1] - 1;
    std::memcpy(variant.data() + at + 4, &lowered, sizeof lowered);
    return variant;
}

TEST_F(DamagedExports, TellOfTheWordsNamesAndCountsThatTheyPassOver) {
    RunExample("character");
    // The exporter ends its lines as the system's text files do.
    const std::string lineEnd = kOnWindows ? "\r\n" : "\n";
    const std::string uvSet = std::string("VERTEX_SET \"ma\x12") + "1\"";
    const struct {
        const char* file;
        std::string whole, damaged;
        const char* message;
    } cases[] = {
        {"character-text-take", "usage kTexCoord", "usage kTexC\xd1ord",
         ", line 346: expected one of kNone, kVertex, kFogCoord, kTexCoord, kColour, kNormal, kBiNormal, "
         "kTangent, kTBN, found \"kTexC\\xd1ord\": it keeps kNone"},
        {"character-text-take", "point_index_set \"points\"", "point_index_set \"poi.ts\"",
         "Chunk POLYGON_MESH bodyShape, line "},
        {"character-text-take", "VERTEX_SET \"map1\"", uvSet,
         "Chunk BONE body, line 1051: instance \"bodyShape\" binds uv set \"map1\" to node 35, but its shape "
         "has no uv set of that name"},
        {"character-text-take", "by_cycle_increment int 1", "by_cycle_increment iXt 1",
         "line 49: expected one of bool, "},
        {"character-text-take", "exportedBy string", "exportedBy strXng",
         "found \"strXng\": it keeps attribute \"exportedBy\" without the rest of its line"},
        {"character-text-take", "\tdate ", "\tdXte ",
         "Chunk INFO info, line 11: expected date, found \"dXte\": it is taken for it"},
        {"character-text-cycle", "\tid 34" + lineEnd, "\tid -1" + lineEnd,
         "expected an id from 1 to 4294967294, found \"-1\""},
        {"character-text-cycle", "\tid 34" + lineEnd, "\tid -1" + lineEnd,
         "instance \"bodyShape\" refers to material 34"},
        {"character-binary-take", std::string("\x06\0points", 8), std::string("\x06\0poi.ts", 8),
         "found \"poi.ts\": it has no point index set"},
        {"character-binary-cycle", std::string("\x05\0cloth\x22\0\0\0", 11),
         std::string("\x05\0cloth\xff\xff\xff\xff", 11),
         "for node \"cloth\", found 4294967295, which marks no node"},
        {"character-binary-cycle", std::string("\x05\0cloth\x22\0\0\0", 11),
         std::string("\x05\0cloth\xff\xff\xff\xff", 11),
         "Instance bodyShape refers to material 34, which is no material of the file"},
    };
    for (const auto& [file, whole, damaged, message] : cases) {
        const std::string path = folder.Path(std::string("out/") + file + ".yrt");
        const std::string text = folder.ReadFile(path);
        const std::size_t at = text.find(whole);
        ASSERT_NE(at, std::string::npos) << file << ": " << whole;
        EXPECT_EQ(LoadWithMessages(path, text), std::make_pair(true, std::string())) << file;
        const std::string variant = text.substr(0, at) + damaged + text.substr(at + whole.size());
        const auto [loaded, messages] = LoadWithMessages(path, variant);
        EXPECT_TRUE(loaded) << file << ": " << damaged;
        EXPECT_THAT(messages, testing::HasSubstr(message)) << file << ": " << damaged;
    }

    {
        // The texture data with its count of images lowered from 1 to 0, and the image still there.
        const std::string textPath = folder.Path("out/character-text-take.yrt");
        const std::string text = folder.ReadFile(textPath);
        std::string images = folder.ReadFile(folder.Path("out/character-text-take.ytt"));
        ASSERT_EQ(images.substr(0, 2), std::string("\x01\0", 2));
        images[0] = '\0';
        folder.Write("lowered.ytt", images);
        const std::string stored = "texture_file \"";
        const std::size_t at = text.find(stored) + stored.size();
        const std::string variant =
            text.substr(0, at) + folder.Path("lowered.ytt") + text.substr(text.find('"', at));
        const auto [loaded, messages] = LoadWithMessages(textPath, variant);
        EXPECT_TRUE(loaded);
        EXPECT_THAT(
            messages,
            testing::AllOf(testing::HasSubstr("lowered.ytt\" should end after its 0 images, at byte 2, but "
                                              "holds "),
                           testing::HasSubstr(" bytes more, which are not read")));
    }

    const std::string path = folder.Path("out/character-binary-take.yrt");
    const std::string variant = WithTakeCountLowered(folder.ReadFile(path), *Load(path));
    ASSERT_FALSE(variant.empty());
    const auto [loaded, messages] = LoadWithMessages(path, variant);
    EXPECT_TRUE(loaded);
    EXPECT_THAT(messages, testing::AllOf(testing::HasSubstr("The chunk of type 165 at byte "),
                                         testing::HasSubstr(" bytes, but its node \"untitled\" took ")));
}

}  // namespace
