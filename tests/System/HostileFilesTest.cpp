// Damaged copies of the samples, which hold every node class between them. The point is what the
// sanitizers do not report: run these in the asan preset.

#include <YRT/Platform/Platform.h>

#include <filesystem>
#include <stdexcept>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::AnyOf;

const std::filesystem::path kSampleFolder = YRT_SOURCE_DIR "/tests/YRT/Samples";

std::vector<std::string> SampleStems() {
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator(kSampleFolder))
        stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

/// Calls `check` with `whole` after each of four changes to each byte, taking one case in `stride` from the
/// case `first` on.
template <class Check>
void ForEachChangedByte(const std::string& whole, std::size_t first, std::size_t stride, Check check) {
    constexpr std::size_t kChanges = 4;
    for (std::size_t step = first; step < kChanges * whole.size() && !testing::Test::HasFailure();
         step += stride) {
        std::string changed = whole;
        char& byte = changed[step / kChanges];
        const int values[kChanges] = {0, 255, byte + 1, byte - 1};
        byte = static_cast<char>(values[step % kChanges]);
        SCOPED_TRACE("byte " + std::to_string(step / kChanges) + ", change " +
                     std::to_string(step % kChanges));
        check(changed);
    }
}

/// The file that every case of a sweep writes, open for the whole sweep and written over in place. A sweep
/// makes thousands of cases, and under Wine each file that is created, opened or removed is a round trip to
/// its server, which all the test programs that run at once share; truncating a file to nothing also asks
/// ext4 to flush it when it is closed.
class SweptFile {
public:
    explicit SweptFile(std::string path)
        : path_(std::move(path)), file_(Platform::OpenFile(path_.c_str(), "w+b")) {
        if (!file_) throw std::runtime_error("cannot open " + path_);
    }

    /// Gives the file's path.
    const std::string& Write(std::string_view bytes) {
        std::rewind(file_.get());
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size() &&
                             std::fflush(file_.get()) == 0 &&
                             ResizeOpenFile(file_.get(), static_cast<long long>(bytes.size()));
        if (!written) throw std::runtime_error("cannot write " + path_);
        return path_;
    }

private:
    std::string path_;
    FilePtr file_;
};

class HostileFiles : public ImportTest, private XBasicLogger {
protected:
    HostileFiles() { SetLogger(this); }
    ~HostileFiles() override { SetLogger(nullptr); }

    /// Loads a file and saves what was read, however little, in both forms. A failure must say why.
    bool LoadsAndSaves(const std::string& path) {
        XModel loaded;
        errors_ = 0;
        const int result = loaded.Load(path);
        EXPECT_THAT(result, AnyOf(kSuccess, kVersionTooNew, kCannotOpen, kReadWriteError, kNotThisFormat));
        EXPECT_TRUE(result == kSuccess || errors_ != 0);
        for (int form = 0; form < 2; ++form) {
            errors_ = 0;
            EXPECT_TRUE(loaded.Save("/dev/null") == kSuccess || errors_ != 0);
            loaded.GetSaveFlags().Unset(kSaveAscii);
        }
        return result == kSuccess;
    }

    void Endure(const std::string& content) {
        const std::string& path = input_.Write(content);
        if (!LoadsAndSaves(path)) return;
        ImportPath(path);
        Mel("file -new -force;");
        shown = {};
    }

private:
    using XBasicLogger::Log;
    void Log(int level, const std::string&) override { errors_ += level == kLogError; }

    int errors_ = 0;
    SweptFile input_{folder.Path("in.yrt")};
};

/// Each sweep of a sample is dealt out in turn to this many tests, which can run at once.
constexpr std::size_t kShares = 4;

class HostileScenes : public HostileFiles,
                      public testing::WithParamInterface<std::tuple<std::string, bool, std::size_t>> {
protected:
    /// This test's share of a sweep: its first case, and the step to the next.
    static std::size_t Share() { return std::get<2>(GetParam()); }

    std::string Sample() {
        const auto& [stem, ascii, share] = GetParam();
        EXPECT_EQ(model.Load((kSampleFolder / (stem + ".yrt")).string()), kSuccess);
        if (!ascii) model.GetSaveFlags().Unset(kSaveAscii);
        EXPECT_EQ(model.Save(folder.Path("whole.yrt")), kSuccess);
        return folder.Read("whole.yrt");
    }
};

TEST_P(HostileScenes, CutAnywhere) {
    const std::string whole = Sample();
    for (std::size_t size = Share(); size <= whole.size() && !HasFailure(); size += kShares) {
        SCOPED_TRACE("cut to " + std::to_string(size));
        Endure(whole.substr(0, size));
    }
}

TEST_P(HostileScenes, WithAByteChanged) {
    constexpr std::size_t kMostCases = 2000;
    const std::string whole = Sample();
    // An odd stride takes the four changes in turn.
    const std::size_t stride = 4 * whole.size() / kMostCases | 1;
    ForEachChangedByte(whole, Share() * stride, kShares * stride,
                       [this](const std::string& changed) { Endure(changed); });
}

INSTANTIATE_TEST_SUITE_P(Samples, HostileScenes,
                         testing::Combine(testing::ValuesIn(SampleStems()), testing::Bool(),
                                          testing::Range<std::size_t>(0, kShares)),
                         [](const auto& test) {
                             const std::size_t share = std::get<2>(test.param);
                             return std::get<0>(test.param) +
                                    (std::get<1>(test.param) ? "Text_" : "Binary_") +
                                    std::to_string(share + 1) + "of" + std::to_string(kShares);
                         });

TEST_F(HostileFiles, TextureDataCannotFailItsScene) {
    const std::string scene = folder.Write(
        "scene.yrt",
        FileText::Header() +
            "INFO info { user u host h texture_file scene.ytt format_version YRT_004A send_bug_reports_to x\n"
            "application a original_file o date 1/1/2010 time 1.1:1 }\n");
    const Bytes images = Bytes()
                             .U16(2)
                             .U16(1)
                             .U8(0x12, 2)
                             .Str("a.png")
                             .Str("a")
                             .Raw(std::string(24, 'p'))
                             .U16(2)
                             .U8(0, 0)
                             .Str("")
                             .Str("b");
    SweptFile textureData{folder.Path("scene.ytt")};
    const auto check = [&](const std::string& content) {
        textureData.Write(content);
        EXPECT_TRUE(LoadsAndSaves(scene));
    };
    for (std::size_t size = 0; size <= images.Get().size(); ++size) check(images.Get().substr(0, size));
    ASSERT_EQ(model.Load(scene), kSuccess);
    ASSERT_EQ(model.GetNumImages(), 2);
    ForEachChangedByte(images.Get(), 0, 1, check);
}

}  // namespace
}  // namespace YRT::Importer
