// Linux and Windows write the same files. The Linux suite leaves its exports where the Windows suite, which
// runs after it, compares its own with them chunk by chunk.

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#include <YRT/IO/FileHeader.h>

#include "System/SystemTest.h"

namespace {

/// Skinned and animated, on values that the two systems' mathematical libraries give alike: rotations by
/// right angles, and otherwise sums and products.
constexpr const char* kScene = R"(
select -clear;
joint -name "root" -position 0 0 0;
joint -name "knee" -position 0 2 0;
joint -name "foot" -position 0 4 1;
polyCube -name "leg" -width 1 -height 4 -depth 1 -subdivisionsY 4 -constructionHistory off;
setAttr "leg.translateY" 2;
skinCluster -name "legSkin" -toSelectedBones "root" "knee" "foot" "leg";
for ($point = 0; $point < 20; $point++) {
    float $up = ($point / 4) * 0.25;
    setAttr ("legSkin.weightList[" + $point + "].weights[0]") (1 - $up);
    setAttr ("legSkin.weightList[" + $point + "].weights[1]") ($up * 0.625);
    setAttr ("legSkin.weightList[" + $point + "].weights[2]") ($up * 0.375);
}
setKeyframe -time 0 -value 0 "knee.rotateZ";
setKeyframe -time 12 -value 45 "knee.rotateZ";
setKeyframe -time 24 -value 90 "knee.rotateZ";
setKeyframe -time 0 -value 0 "root.translateX";
setKeyframe -time 6 -value 0.1 "root.translateX";
setKeyframe -time 24 -value 3.7 "root.translateX";
setKeyframe -time 0 -value 1 "root.scaleY";
setKeyframe -time 24 -value 1.000000001 "root.scaleY";
)";

const struct {
    const char* name;
    const char* options;
} kForms[] = {{"text", "-ascii=1;"}, {"binary", "-ascii=0;"}};

/// The chunks of a file in either form, by their names or type numbers, the INFO chunk left out. Text is
/// compared with LF line ends.
std::vector<std::pair<std::string, std::string>> Chunks(const std::string& bytes, bool text) {
    std::vector<std::pair<std::string, std::string>> chunks;
    if (text) {
        const std::string lines = FromTextMode(bytes);
        std::size_t start = lines.find('\n') + 1;
        chunks.emplace_back("header", lines.substr(0, start));
        for (std::size_t end; (end = lines.find("\n}\n", start)) != lines.npos; start = end + 3) {
            const std::string chunk = lines.substr(start, end + 3 - start);
            const std::string name = chunk.substr(0, chunk.find_first_of("\n {"));
            if (name != "INFO") chunks.emplace_back(name, chunk);
        }
        chunks.emplace_back("end", lines.substr(start));
        return chunks;
    }
    const std::size_t headerEnd = YRT::FileHeader::Text(YRT::FileHeader::kBinary).size();
    chunks.emplace_back("header", bytes.substr(0, headerEnd));
    std::size_t at = headerEnd + sizeof(std::uint16_t);  // the count of images, which these scenes lack
    chunks.emplace_back("images", bytes.substr(headerEnd, at - headerEnd));
    while (at + 8 <= bytes.size()) {
        std::uint16_t type = 0;
        std::uint32_t size = 0;
        std::memcpy(&type, bytes.data() + at, sizeof type);
        std::memcpy(&size, bytes.data() + at + 4, sizeof size);
        if (type == 0 || size < 8 || at + size > bytes.size()) break;
        if (type != YRT::XFn::kInfo) chunks.emplace_back(std::to_string(type), bytes.substr(at, size));
        at += size;
    }
    chunks.emplace_back("end", bytes.substr(at));
    return chunks;
}

using Platforms = SystemTest;

TEST_F(Platforms, WriteTheSameChunksButInfo) {
    LoadPlugins();
    NewScene();
    Mel(kScene);
    const auto exportBoth = [&](const std::string& name, const std::string& options) {
        std::vector<std::string> files;
        for (const auto& form : kForms) {
            files.push_back(name + '-' + form.name + ".yrt");
            Export(folder.Path(files.back()), options + form.options);
        }
        return files;
    };
    std::vector<std::string> files = exportBoth("skinned", "-animTakeOptions=3;");
    // Then as cycles and takes with curves, from the file read back in other units.
    NewScene();
    const std::string units = "currentUnit -time pal -linear in -angle rad;";
    Mel(units);
    Import(folder.Path(files.front()));
    Mel(units + "playbackOptions -min 0 -max 24");
    for (const std::string& file : exportBoth("again", "-animTakeOptions=3;-yrt_new_anims=1;"))
        files.push_back(file);
    // The example character, with its constraints, blend shape and oriented joints, in the same units. Its
    // texture goes: the file's path differs between the systems.
    RunExample("character");
    NewScene();
    Mel(units);
    Import("out/character-text-cycle.yrt");
    Mel(units + "playbackOptions -min 0 -max 24; delete `ls -type file`");
    for (const std::string& file : exportBoth("character", kCharacterOptions + "-yrt_new_anims=1;"))
        files.push_back(file);

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const bool text = file.find("-text") != file.npos;
        const auto chunks = Chunks(folder.Read(file), text);
        if (text) {  // so that the comparison covers what it is meant to
            std::set<std::string> names;
            for (const auto& chunk : chunks) names.insert(chunk.first);
            EXPECT_TRUE(names.contains("SKIN") && names.contains("JOINT") &&
                        !names.contains("FILE_TEXTURE") &&
                        (names.contains("ANIM_CYCLE") || names.contains("ANIMATION_TAKE")));
        }
        if (!kOnWindows) {
            std::filesystem::create_directories(YRT_LINUX_EXPORTS);
            std::filesystem::copy_file(folder.Path(file), YRT_LINUX_EXPORTS "/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
            continue;
        }
        const std::string fromLinux = YRT_LINUX_EXPORTS "/" + file;
        ASSERT_TRUE(std::filesystem::exists(fromLinux))
            << "The Linux suite has left no " << fromLinux << ": build and test the release preset first.";
        const auto expected = Chunks(ScratchFolder::ReadFile(fromLinux), text);
        ASSERT_EQ(chunks.size(), expected.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) EXPECT_EQ(chunks[i], expected[i]) << "chunk " << i;
    }
}

}  // namespace
