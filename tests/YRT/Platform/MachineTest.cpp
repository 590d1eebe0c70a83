// What a 32-bit Windows build has to get right that a 64-bit Linux build cannot show.

#include <YRT/Dynamics/Drag.h>
#include <qvtl/vector.h>

#include <cstdint>
#include <memory>

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

bool Aligned(const void* address) { return reinterpret_cast<std::uintptr_t>(address) % alignof(XVec3) == 0; }

using Machine = LibraryTest;

TEST_F(Machine, VectorsKeepTheirAlignmentWhereverTheyAreMade) {
    // 32-bit Windows hands out blocks of 8-byte alignment, half of what XVec3 needs.
    EXPECT_EQ(sizeof(void*), kOnWindows ? 4u : 8u);
    EXPECT_EQ(sizeof(long), kOnWindows ? 4u : 8u);
    for (int i = 0; i < 16; ++i) {
        const XDrag* drag = model.CreateNode<XDrag>();
        EXPECT_TRUE(Aligned(&drag->GetDirection())) << i;
        const auto alone = std::make_unique<XVec3>();
        EXPECT_TRUE(Aligned(alone.get())) << i;
        qvtl::vector<XVec3> many(static_cast<std::size_t>(i) + 1);
        EXPECT_TRUE(Aligned(many.data())) << i;
    }
}

TEST_F(Machine, FilesWithNamesBeyondAsciiKeepThemInBothForms) {
    // UTF-8, which Windows takes whole only through its UTF-16 calls: "scène 日本.yrt".
    const std::string name = "sc\xC3\xA8ne \xE6\x97\xA5\xE6\x9C\xAC.yrt";
    const std::string path = folder.Path(name);
    ASSERT_EQ(LoadSample("Transforms"), kSuccess);
    const std::string text = SaveText(model);
    for (const bool ascii : {true, false}) {
        SCOPED_TRACE(ascii);
        ascii ? model.GetSaveFlags().Set(kSaveAscii) : model.GetSaveFlags().Unset(kSaveAscii);
        ASSERT_EQ(model.Save(path), kSuccess);
        EXPECT_TRUE(folder.Names().contains(name));
        EXPECT_EQ(Platform::KindOfFile(path.c_str()), Platform::FileKind::kRegular);
        EXPECT_EQ(Platform::FileSize(path.c_str()), folder.Read(name).size());

        XModel loaded;
        ASSERT_EQ(loaded.Load(path), kSuccess);
        EXPECT_EQ(SaveText(loaded), text);
        std::filesystem::remove(ScratchFolder::ToPath(path));
    }
}

TEST_F(Machine, NamesThatAreNoUtf8ReachTheFilesThatTheSystemsNarrowCallsReach) {
    // The byte 0xFC, a u with two dots in the code page of western Windows, as `MString::asChar` may give it.
    // It is no UTF-8.
    const std::string path = folder.Path("\xFC.yrt");
    ASSERT_EQ(LoadSample("Transforms"), kSuccess);
    const std::string text = SaveText(model);
    ASSERT_EQ(model.Save(path), kSuccess) << log;

    const FilePtr narrow(std::fopen(path.c_str(), "rb"));
    EXPECT_NE(narrow, nullptr);
    EXPECT_EQ(Platform::KindOfFile(path.c_str()), Platform::FileKind::kRegular);
    XModel loaded;
    ASSERT_EQ(loaded.Load(path), kSuccess) << log;
    EXPECT_EQ(SaveText(loaded), text);
}

}  // namespace
}  // namespace YRT
