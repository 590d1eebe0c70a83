#include <YRT/IO/ReplacementFile.h>

#include <gmock/gmock.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Support/FileSizeLimit.h"
#include "Support/ScratchFolder.h"

namespace YRT {
namespace {

class Replacement : public testing::Test {
protected:
    static bool Save(const std::string& path, const std::string& bytes) {
        ReplacementFile file(path.c_str());
        if (file.Get()) std::fputs(bytes.c_str(), file.Get());
        return file.Commit();
    }

    void ExpectOnlyTheScene(const char* bytes) const {
        EXPECT_EQ(folder_.Read("scene"), bytes);
        EXPECT_THAT(folder_.Names(), testing::ElementsAre("scene"));
    }

    ScratchFolder folder_;
    std::string scene_ = folder_.Write("scene", "old");
};

TEST_F(Replacement, OnlyACommitChangesTheTarget) {
    {
        ReplacementFile abandoned(scene_.c_str());
        ReplacementFile committed(scene_.c_str());
        std::fputs("abandoned", abandoned.Get());
        std::fputs("new", committed.Get());
        std::fflush(nullptr);
        EXPECT_EQ(folder_.Read("scene"), "old");
        EXPECT_TRUE(committed.Commit());
    }
    ExpectOnlyTheScene("new");
}

TEST_F(Replacement, AFailedWriteOrFlushLeavesTheTarget) {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    for (const std::size_t size : {100, 1 << 20}) {
        const bool saved = (FileSizeLimit(10), Save(scene_, std::string(size, 'x')));
        EXPECT_FALSE(saved) << size;
        ExpectOnlyTheScene("old");
    }
}

TEST_F(Replacement, FollowsLinksEvenToAMissingFile) {
    SKIP_WITHOUT_SYMBOLIC_LINKS();
    std::filesystem::create_symlink("scene", folder_.Path("inner"));
    std::filesystem::create_symlink(folder_.Path("inner"), folder_.Path("outer"));
    std::fputs("abandoned", ReplacementFile(folder_.Path("outer").c_str()).Get());
    EXPECT_EQ(folder_.Read("scene"), "old");
    EXPECT_TRUE(Save(folder_.Path("outer"), "new"));
    EXPECT_EQ(folder_.Read("scene"), "new");

    std::filesystem::remove(scene_);
    EXPECT_TRUE(Save(folder_.Path("outer"), "again"));
    EXPECT_EQ(folder_.Read("scene"), "again");
}

// Owners, modes and named pipes are POSIX's. Windows keeps a file's access list through ReplaceFile instead.
#ifndef _WIN32

/// Permissions do not bind the superuser, so a test of them steps down for a while.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0);
    }
    ~AsOrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }

private:
    uid_t user_ = geteuid();
};

TEST_F(Replacement, KeepsPermissionsAndGivesANewFileTheUsualOnes) {
    using std::filesystem::status;
    const std::string longestName = folder_.Path(std::string(255, 'n'));
    EXPECT_TRUE(Save(longestName, "new"));
    EXPECT_EQ(status(longestName).permissions(), status(scene_).permissions());

    chmod(scene_.c_str(), 0660);
    EXPECT_TRUE(Save(scene_, "new"));
    EXPECT_EQ(status(scene_).permissions(), std::filesystem::perms{0660});
}

TEST_F(Replacement, DoesNotOpenWhatCannotBeWritten) {
    chmod(folder_.Root().c_str(), 0777);
    chmod(scene_.c_str(), 0444);
    const AsOrdinaryUser user;
    for (const std::string& path : {scene_, folder_.Root(), folder_.Path("missing/scene"), std::string()}) {
        EXPECT_EQ(ReplacementFile(path.c_str()).Get(), nullptr) << path;
    }
    ExpectOnlyTheScene("old");
}

TEST_F(Replacement, WritesDirectlyInAFolderThatTakesNoNewFile) {
    chmod(scene_.c_str(), 0666);
    chmod(folder_.Root().c_str(), 0555);
    {
        const AsOrdinaryUser user;
        EXPECT_TRUE(Save(scene_, "new"));
    }
    chmod(folder_.Root().c_str(), 0700);
    ExpectOnlyTheScene("new");
}

TEST_F(Replacement, WritesDirectlyToAPipe) {
    const std::string pipe = folder_.Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const FilePtr reader(fdopen(open(pipe.c_str(), O_RDONLY | O_NONBLOCK), "rb"));
    EXPECT_TRUE(Save(pipe, "n"));
    EXPECT_EQ(std::fgetc(reader.get()), 'n');
}

#endif

}  // namespace
}  // namespace YRT
