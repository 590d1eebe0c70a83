#include <YRT/IO/ReplacementFile.h>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <utf/Paths.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "Support/FileSizeLimit.h"
#include "Support/NamedPipe.h"
#include "Support/PosixFiles.h"
#include "Support/Processes.h"
#include "Support/ScratchFolder.h"
#include "Support/WindowsFiles.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The variable that the system's temporary folder comes from.
constexpr const char* kTemporaryVariable = kOnWindows ? "TMP" : "TMPDIR";

/// A folder below `root` whose path with "/scene" after it is `length` characters long.
std::string DeepFolder(const std::string& root, std::size_t length) {
    const std::size_t deepest = length - std::string("/scene").size();
    std::string deep = root;
    while (deepest - deep.size() > 250) deep += '/' + std::string(200, 'd');
    deep += '/' + std::string(deepest - deep.size() - 1, 'd');
    std::filesystem::create_directories(deep);
    return deep;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(utf::PathOf(path), std::ios::binary) << bytes;
}

/// The name under which another process would keep what `kept` holds.
std::string KeptBy(const std::string& kept, const std::string& process) {
    const std::size_t end = kept.size() - std::string(".kept").size();
    return kept.substr(0, kept.rfind('.', end - 1) + 1) + process + ".kept";
}

class Replacement : public testing::Test {
protected:
    Replacement() {
        std::filesystem::create_directory(temporary_.Path("t"));
        if (const char* earlier = std::getenv(kTemporaryVariable)) earlierTemporary_ = earlier;
        SetVariable(kTemporaryVariable, temporary_.Path("t"));
    }
    ~Replacement() override {
        if (earlierTemporary_.empty()) {
            UnsetVariable(kTemporaryVariable);
        } else {
            SetVariable(kTemporaryVariable, earlierTemporary_);
        }
    }

    static bool Save(const std::string& path, const std::string& bytes) {
        ReplacementFile file(path.c_str());
        if (file.Get()) std::fputs(bytes.c_str(), file.Get());
        return file.Commit();
    }

    void ExpectOnlyTheScene(const char* bytes) const {
        EXPECT_EQ(folder_.Read("scene"), bytes);
        EXPECT_THAT(folder_.Names(), ElementsAre("scene"));
        EXPECT_THAT(TemporaryNames(), IsEmpty());
    }
    std::set<std::string> TemporaryNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temporary_.Path("t")))
            names.insert(entry.path().filename().string());
        return names;
    }

    ScratchFolder folder_;
    ScratchFolder temporary_;
    std::string scene_ = folder_.Write("scene", "old");

private:
    std::string earlierTemporary_;
};

TEST_F(Replacement, OnlyACommitChangesTheTarget) {
    {
        ReplacementFile abandoned(scene_.c_str());
        ReplacementFile committed(scene_.c_str());
        std::fputs("abandoned", abandoned.Get());
        std::fputs("new", committed.Get());
        std::fflush(nullptr);
        EXPECT_EQ(folder_.Read("scene"), "old");
        EXPECT_EQ(committed.GetCopyReason(), nullptr);
        EXPECT_TRUE(committed.Commit());
    }
    ExpectOnlyTheScene("new");
}

TEST_F(Replacement, LeavesNothingBehindInAFolderOfAnyName) {
    const std::string inner =
        "\xc3\x9c"
        "bung \xe2\x82\xac";  // "Übung €"
    std::filesystem::create_directory(utf::PathOf(folder_.Path(inner)));
    const std::string target = folder_.Path(inner + "/scene");
    std::fputs("abandoned", ReplacementFile(target.c_str()).Get());
    EXPECT_TRUE(std::filesystem::is_empty(utf::PathOf(folder_.Path(inner))));
    EXPECT_TRUE(Save(target, "new"));
    EXPECT_EQ(ScratchFolder::ReadFile(target), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(utf::PathOf(folder_.Path(inner))), {}), 1);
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

TEST_F(Replacement, TwoTargetsAreReplacedBothOrNeither) {
    // Last, a scene that is copied over, because it has another name.
    for (const auto& [sceneExisted, linked] : {std::pair{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << sceneExisted << linked);
        std::filesystem::remove_all(folder_.Path("images"));
        if (!sceneExisted) std::filesystem::remove(scene_);
        if (linked) {
            folder_.Write("scene", "old");
            std::filesystem::create_hard_link(scene_, folder_.Path("scene link"));
        }
        folder_.Write("images", "old images");
        const auto names = folder_.Names();
        {
            ReplacementFile scene(scene_.c_str());
            ReplacementFile images(folder_.Path("images").c_str());
            EXPECT_EQ(scene.GetCopyReason() != nullptr, linked);
            std::fputs("new", scene.Get());
            std::fputs("new images", images.Get());
            // Nothing takes the place of a folder that holds a file, nor on Windows of a file that is held
            // open.
            std::unique_ptr<HeldOpen> held;
            if (kOnWindows) {
                held = std::make_unique<HeldOpen>(folder_.Path("images"));
            } else {
                std::filesystem::remove(folder_.Path("images"));
                std::filesystem::create_directory(folder_.Path("images"));
                folder_.Write("images/held", "");
            }
            EXPECT_FALSE(CommitBoth(scene, &images));
            EXPECT_FALSE(images.GetFailure().empty());
        }
        EXPECT_EQ(folder_.Read("scene"), sceneExisted ? "old" : "");
        EXPECT_EQ(std::filesystem::exists(scene_), sceneExisted);
        EXPECT_EQ(folder_.Names(), names);
        if (kOnWindows) {
            EXPECT_EQ(folder_.Read("images"), "old images");
        }
        EXPECT_EQ(folder_.Read("scene link"), linked ? "old" : "");
        EXPECT_THAT(TemporaryNames(), IsEmpty());
    }
    std::filesystem::remove(folder_.Path("scene link"));

    std::filesystem::remove_all(folder_.Path("images"));
    ReplacementFile scene(scene_.c_str());
    ReplacementFile images(folder_.Path("images").c_str());
    std::fputs("new", scene.Get());
    std::fputs("new images", images.Get());
    EXPECT_TRUE(CommitBoth(scene, &images));
    EXPECT_EQ(folder_.Read("scene"), "new");
    EXPECT_EQ(folder_.Read("images"), "new images");
    EXPECT_THAT(folder_.Names(), ElementsAre("images", "scene"));
}

TEST_F(Replacement, RemovesWhatEndedProcessesLeftForTheSameTargetAndNothingElse) {
    // No system gives a process this id: Linux's stop far below, and Windows's are multiples of four.
    const std::string ended = "99999999";
    const std::string running = std::to_string(Platform::ProcessId());
    const std::string abandoned[] = {".scene." + ended + "-0.tmp", ".yrt." + ended + "-12.tmp"};
    const std::string kept[] = {".scene." + running + "-0.tmp", ".other." + ended + "-0.tmp",
                                ".scene." + ended + "-x.tmp", ".scene." + ended + "-0.tmp.old",
                                "scene." + ended + "-0.tmp", ".scene." + ended + ".tmp", ".scene.-0.tmp",
                                // An earlier file that may be all that is left of the target.
                                ".scene." + ended + "-1.old"};
    for (const std::string& name : abandoned) folder_.Write(name, "left");
    for (const std::string& name : kept) folder_.Write(name, "kept");
    // An earlier file that is just another name of the target.
    std::filesystem::create_hard_link(utf::PathOf(scene_),
                                      utf::PathOf(folder_.Path(".scene." + ended + "-0.old")));
    temporary_.Write("t/.yrt." + ended + "-0.tmp", "left");
    temporary_.Write("t/.yrt." + running + "-0.tmp", "kept");

    EXPECT_TRUE(Save(scene_, "new"));
    std::set<std::string> names(std::begin(kept), std::end(kept));
    names.insert("scene");
    EXPECT_EQ(folder_.Names(), names);
    EXPECT_THAT(TemporaryNames(), ElementsAre(".yrt." + running + "-0.tmp"));
}

TEST_F(Replacement, CopiesOverATargetWhoseOtherNamesARenameWouldSplit) {
    std::filesystem::create_hard_link(scene_, folder_.Path("other name"));
    {
        ReplacementFile file(scene_.c_str());
        std::fputs("new", file.Get());
        ASSERT_NE(file.GetCopyReason(), nullptr);
        EXPECT_TRUE(std::filesystem::equivalent(utf::PathOf(file.GetWrittenPath()).parent_path(),
                                                utf::PathOf(temporary_.Path("t"))));
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(folder_.Read("other name"), "new");
    EXPECT_THAT(TemporaryNames(), IsEmpty());
}

TEST_F(Replacement, KeepsTheAttributesOfAFileAndNamesTheProgramThatHoldsIt) {
    SKIP_WITHOUT_WINDOWS_FILES();
    ASSERT_TRUE(SetHidden(scene_));
    EXPECT_TRUE(Save(scene_, "new"));
    EXPECT_TRUE(IsHidden(scene_));
    ExpectOnlyTheScene("new");

    const HeldOpen held(scene_);
    const ReplacementFile file(scene_.c_str());
    EXPECT_EQ(file.Get(), nullptr);
    EXPECT_EQ(file.DescribeOpenError(), SharingViolationWords());
}

TEST_F(Replacement, KeepsPermissionsAndGivesANewFileTheUsualOnes) {
    SKIP_WITHOUT_ORDINARY_USER();
    using std::filesystem::status;
    const std::string longestName = folder_.Path(std::string(255, 'n'));
    EXPECT_TRUE(Save(longestName, "new"));
    EXPECT_EQ(status(longestName).permissions(), status(scene_).permissions());

    chmod(scene_.c_str(), 0660);
    EXPECT_TRUE(Save(scene_, "new"));
    EXPECT_EQ(status(scene_).permissions(), std::filesystem::perms{0660});
}

TEST_F(Replacement, DoesNotOpenWhatCannotBeWritten) {
    SKIP_WITHOUT_ORDINARY_USER();
    chmod(folder_.Root().c_str(), 0777);
    chmod(scene_.c_str(), 0444);
    // A new file in a folder that takes none cannot be copied there either; the temporary folder would take
    // what it wrote.
    std::filesystem::create_directory(temporary_.Path("closed"));
    chmod(temporary_.Path("closed").c_str(), 0555);
    for (const char* open : {"", "/t"}) chmod(temporary_.Path(open).c_str(), 0777);
    const AsOrdinaryUser user;
    for (const std::string& path : {scene_, folder_.Root(), folder_.Path("missing/scene"),
                                    temporary_.Path("closed/new"), std::string()}) {
        EXPECT_EQ(ReplacementFile(path.c_str()).Get(), nullptr) << path;
    }
    ExpectOnlyTheScene("old");
}

TEST_F(Replacement, CopiesOverWhatARenameCannotReplaceAsItIs) {
    SKIP_WITHOUT_ORDINARY_USER();
    // A path of 4,090 characters, which leaves no room for a name beside it.
    const std::string deep = DeepFolder(folder_.Root(), 4090);
    // Where the ordinary user writes the file before it is copied.
    chmod(temporary_.Root().c_str(), 0777);
    chmod(temporary_.Path("t").c_str(), 0777);
    const struct {
        const char* what;
        std::string target;
        std::function<void()> prepare, restore;
        bool asOrdinaryUser;
        const char* reason;
    } cases[] = {
        {"a folder that takes no new file", scene_,
         [&] {
             ASSERT_TRUE(SetOwner(scene_, true));
             chmod(scene_.c_str(), 0666);
             chmod(folder_.Root().c_str(), 0555);
         },
         [&] {
             chmod(folder_.Root().c_str(), 0700);
             ASSERT_TRUE(SetOwner(scene_, false));
         },
         true, "its folder takes no new file"},
        // Writable to all in a folder that all may add to, but only the superuser may give it away.
        {"a file of another owner", scene_,
         [&] {
             chmod(scene_.c_str(), 0666);
             chmod(folder_.Root().c_str(), 01777);
         },
         [&] { chmod(folder_.Root().c_str(), 0700); }, true, "an owner that a new file cannot be given"},
        {"a path that a name beside it would make too long", deep + "/scene",
         [&] { folder_.Write(deep.substr(folder_.Root().size() + 1) + "/scene", "old"); }, [] {}, false,
         "too long a path"},
    };
    for (const auto& [what, target, prepare, restore, asOrdinaryUser, reason] : cases) {
        SCOPED_TRACE(what);
        if (asOrdinaryUser && !IsSuperuser()) continue;  // only the superuser can give a file away
        prepare();
        struct stat before {};
        stat(target.c_str(), &before);
        bool saved = false;
        {
            std::unique_ptr<AsOrdinaryUser> user =
                asOrdinaryUser ? std::make_unique<AsOrdinaryUser>() : nullptr;
            ReplacementFile file(target.c_str());
            ASSERT_NE(file.Get(), nullptr);
            EXPECT_THAT(file.GetCopyReason(), testing::HasSubstr(reason));
            std::fputs("new", file.Get());
            saved = file.Commit();
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(ScratchFolder::ReadFile(target), "new");
        struct stat after {};
        stat(target.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_THAT(TemporaryNames(), IsEmpty());
        restore();
    }
    EXPECT_EQ(folder_.Read("scene"), "new");
}

TEST_F(Replacement, WritesNewFilesWhereNoNameFitsBesideThem) {
    SKIP_WITHOUT_ORDINARY_USER();
    // A path of 4,088 characters, which the system still creates, but with no room for a temporary name.
    const std::string deep = DeepFolder(folder_.Root(), 4088);
    const std::string scene = deep + "/scene";
    const std::string images = deep + "/image";
    ASSERT_EQ(scene.size(), 4088u);
    for (const bool sceneExisted : {false, true}) {
        SCOPED_TRACE(sceneExisted);
        std::filesystem::remove(images);
        if (sceneExisted) folder_.Write(scene.substr(folder_.Root().size() + 1), "old");
        {
            ReplacementFile first(scene.c_str());
            ReplacementFile second(images.c_str());
            ASSERT_NE(first.Get(), nullptr);
            ASSERT_NE(second.Get(), nullptr);
            EXPECT_THAT(second.GetCopyReason(), HasSubstr("too long a path"));
            std::fputs("new", first.Get());
            std::fputs("new images", second.Get());
            EXPECT_TRUE(CommitBoth(first, &second));
        }
        EXPECT_EQ(ScratchFolder::ReadFile(scene), "new");
        EXPECT_EQ(ScratchFolder::ReadFile(images), "new images");
        EXPECT_THAT(TemporaryNames(), IsEmpty());
    }
}

TEST_F(Replacement, PutsBackWhatACopyKeptOfTheTargetOnlyWhereTheCopyCutIt) {
    // A second name, so that the target is copied over.
    std::filesystem::create_hard_link(utf::PathOf(scene_), utf::PathOf(folder_.Path("other name")));
    const std::string kept = ReplacementFile(scene_.c_str()).GetKeptPath();
    ASSERT_TRUE(
        std::filesystem::equivalent(utf::PathOf(kept).parent_path(), utf::PathOf(temporary_.Path("t"))));
    const std::string written = kept.substr(0, kept.size() - std::string(".kept").size()) + ".written";
    // What a copy that ended before it removed them leaves: the earlier file "old", what it wrote, and the
    // target as the copy left it, or as something else made it since.
    const struct {
        const char* what;
        const char* target;
        const char* copied;  ///< Null where nothing was left of it.
        const char* after;
        bool opens;
    } cases[] = {
        {"cut", "ne", "new", "old", true},
        {"emptied", "", "new", "old", true},
        {"whole", "new", "new", "new", true},
        {"not yet begun", "old", "new", "old", true},
        {"changed since", "other", "new", "other", false},
        {"cut, with no word of what was copied", "ne", nullptr, "ne", false},
    };
    for (const auto& [what, target, copied, after, opens] : cases) {
        SCOPED_TRACE(what);
        WriteFile(kept, "old");
        if (copied) WriteFile(written, copied);
        folder_.Write("scene", target);
        const auto left = TemporaryNames();
        {
            // It is abandoned: the target is then as the put-back, if any, left it.
            ReplacementFile file(scene_.c_str());
            EXPECT_EQ(file.Get() != nullptr, opens);
            EXPECT_EQ(file.GetPutBack(), std::string(after) != target ? kept : "");
            if (!opens) {
                EXPECT_THAT(file.DescribeOpenError(), HasSubstr(kept));
            }
            if (file.Get()) std::fputs("abandoned", file.Get());
        }
        EXPECT_EQ(folder_.Read("scene"), after);
        EXPECT_EQ(folder_.Read("other name"), after);
        EXPECT_EQ(TemporaryNames(), opens ? std::set<std::string>{} : left);
        for (const std::string& path : {kept, written}) std::filesystem::remove(utf::PathOf(path));
    }

    // Of two, the right one is not known: both stay, and so does the target.
    const std::string ended = KeptBy(kept, "99999999");
    for (const std::string& path : {kept, ended}) WriteFile(path, "old");
    const ReplacementFile refused(scene_.c_str());
    EXPECT_EQ(refused.Get(), nullptr);
    EXPECT_THAT(refused.DescribeOpenError(), testing::AllOf(HasSubstr(kept), HasSubstr(ended)));
    EXPECT_EQ(TemporaryNames().size(), 2u);
    EXPECT_EQ(folder_.Read("scene"), "ne");
}

TEST_F(Replacement, KeepsTheEarlierFileOfALongNameUnderWholeCharacters) {
    // 69 bytes, of which the name of the kept file shows 64: the cut would come inside the "€".
    const std::string name = std::string(62, 'n') + "\xe2\x82\xac.yrt";
    const std::string target = folder_.Write(name, "old");
    std::filesystem::create_hard_link(utf::PathOf(target), utf::PathOf(folder_.Path("other name")));
    const std::string kept = ReplacementFile(target.c_str()).GetKeptPath();
    EXPECT_THAT(utf::TextOf(utf::PathOf(kept).filename()),
                testing::StartsWith('.' + std::string(62, 'n') + '.'));
    EXPECT_TRUE(Save(target, "new"));
    EXPECT_EQ(folder_.Read("other name"), "new");
    EXPECT_THAT(TemporaryNames(), IsEmpty());
}

TEST_F(Replacement, KeepsWhatARunningProcessWritesAndKeeps) {
    SKIP_WITHOUT_KILLS();
    Program running({"/bin/sleep", "60"});
    const std::string id = std::to_string(running.Id());
    std::filesystem::create_hard_link(scene_, folder_.Path("other name"));
    const std::string kept = KeptBy(ReplacementFile(scene_.c_str()).GetKeptPath(), id);
    for (const std::string& name : {".scene." + id + "-0.tmp", ".yrt." + id + "-1.tmp"})
        folder_.Write(name, "running");
    temporary_.Write("t/.yrt." + id + "-0.tmp", "running");
    WriteFile(kept, "running");
    const auto names = folder_.Names();
    const auto temporary = TemporaryNames();
    EXPECT_TRUE(Save(scene_, "new"));
    EXPECT_EQ(folder_.Names(), names);
    EXPECT_EQ(TemporaryNames(), temporary);
    EXPECT_EQ(folder_.Read("other name"), "new");
}

TEST_F(Replacement, WritesDirectlyToAPipe) {
    SKIP_ON_WINDOWS("Windows keeps its named pipes out of the folders of files");
    const NamedPipe made(folder_.Path("pipe"));
    const std::string& pipe = made.Path();
    ASSERT_FALSE(pipe.empty());
    const FilePtr reader = OpenWithoutWaiting(pipe);
    EXPECT_TRUE(Save(pipe, "n"));
    EXPECT_EQ(std::fgetc(reader.get()), 'n');
}

}  // namespace
}  // namespace YRT
