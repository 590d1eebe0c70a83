#include <YRT/Platform/FileRecord.h>
#include <YRT/Platform/Platform.h>

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>

#include "Support/ScratchFolder.h"

namespace YRT {
namespace {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* earlier = std::getenv(name)) earlier_ = earlier;
        SetVariable(name, value);
    }
    ~ScopedVariable() { earlier_ ? SetVariable(name_, *earlier_) : UnsetVariable(name_); }

private:
    const char* name_;
    std::optional<std::string> earlier_;
};

TEST(Platform, TheImportLogLiesInTheStateFolder) {
    if (kOnWindows) {
        // Where the importer has always kept it there.
        EXPECT_EQ(Platform::PrepareImportLogPath(), "C:/YRTImportLog.log");
        return;
    }
    const ScratchFolder folder;
    const ScopedVariable home("HOME", folder.Root());
    const struct {
        std::string stateHome;
        const char* expected;
    } cases[] = {{folder.Path("state"), "state"}, {"", ".local/state"}, {"relative", ".local/state"}};
    for (const auto& [stateHome, expected] : cases) {
        const ScopedVariable state("XDG_STATE_HOME", stateHome);
        EXPECT_EQ(Platform::PrepareImportLogPath(), folder.Path(expected) + "/YRTImportLog.log");
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path(expected)));
    }
}

TEST(Platform, SizesAndPositionsPassFourGigabytes) {
    constexpr std::int64_t kSize = 5'000'000'000;
    const ScratchFolder folder;
    const std::string path = folder.Write("sparse", "");
    std::filesystem::resize_file(path, kSize);

    const FilePtr file = Platform::OpenFile(path.c_str(), "rb");
    EXPECT_EQ(Platform::FileSize(path.c_str()), kSize);
    EXPECT_EQ(Platform::FileSize(file.get()), kSize);
    EXPECT_TRUE(Platform::Seek(file.get(), kSize - 1));
    EXPECT_EQ(Platform::Tell(file.get()), kSize - 1);
    EXPECT_EQ(Platform::FileSize(folder.Root().c_str()), std::nullopt);
}

TEST(FileRecord, HoldsSizeAndLocalWriteTime) {
    const ScratchFolder folder;
    const std::string path = folder.Write("scene.yrt", "12345");
    std::tm local{
        .tm_sec = 9, .tm_min = 8, .tm_hour = 7, .tm_mday = 5, .tm_mon = 2, .tm_year = 110, .tm_isdst = -1};
    utimbuf times{0, std::mktime(&local)};  // Windows takes no const.
    ASSERT_EQ(utime(path.c_str(), &times), 0);

    XFileRecord record;
    record.Set(path.c_str());
    EXPECT_EQ(record.size, 5u);
    EXPECT_EQ(record.dateTime, (XDateTime{5, 3, 2010, 7, 8, 9}));

    record.Set(folder.Path("missing").c_str());
    EXPECT_EQ(record.size, 0u);
    EXPECT_GT(record.dateTime.year, 2010);
}

TEST(FileRecord, SplitsThePath) {
    const struct {
        const char *path, *directory, *name;
    } cases[] = {
        {"C:\\scenes/old\\a.yrt", "C:/scenes/old", "a.yrt"},
        {"a.yrt", "./", "a.yrt"},
        {"\\a.yrt", "./", "/a.yrt"},
    };
    for (const auto& [path, directory, name] : cases) {
        XFileRecord record;
        record.Set(path);
        EXPECT_EQ(record.directory, directory);
        EXPECT_EQ(record.name, name);
    }
}

}  // namespace
}  // namespace YRT
