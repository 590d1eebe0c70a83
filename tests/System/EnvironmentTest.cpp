// What the machine around the plug-ins can do to them: another locale, and writes that fail.

#include <clocale>
#include <locale>

#include "Support/FileSizeLimit.h"
#include "System/SystemTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Environment = SystemTest;

/// While it lives, both C and C++ write one and a half thousand as "1.500,0".
class DecimalComma {
public:
    DecimalComma() {
#ifdef YRT_LOCALES_DIR
        SetVariable("LOCPATH", YRT_LOCALES_DIR);
        constexpr const char* kGerman = "de_DE";
#else
        constexpr const char* kGerman = "German_Germany.1252";  // Windows has it among its own.
#endif
        if (!std::setlocale(LC_NUMERIC, kGerman) || *std::localeconv()->decimal_point != ',')
            throw std::runtime_error(std::string("there is no locale ") + kGerman);
        std::locale::global(std::locale(std::locale::classic(), new Punctuation));
    }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;
    ~DecimalComma() { std::locale::global(std::locale::classic()); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
};

/// Text without its INFO chunk, which holds the time.
std::string WithoutInfo(std::string text) {
    const std::size_t start = text.find("\nINFO");
    return text.erase(start, text.find("\n}\n", start) - start);
}

TEST_F(Environment, OutputIsTheSameWithADecimalComma) {
    // All that the exporter writes, from the scene and from its import, and the library's text for each file.
    const auto runExamples = [&] {
        RunExample("character");
        RunExample("effects");
        Export("out/scaled-text.yrt",
               "-scaling_factor=1000.5;-yrt_version=3;-yrt_new_anims=1;-animTakeOptions=3;");
        std::map<std::string, std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator("out")) {
            const std::string path = entry.path().generic_string();
            if (!path.ends_with(".yrt")) continue;
            if (path.find("-text") != path.npos) texts[path] = WithoutInfo(folder.Read(path));
            const auto model = Load(path);
            model->GetSaveFlags().Set(YRT::kSaveAscii);
            EXPECT_EQ(model->Save("saved.yrt"), YRT::kSuccess);
            texts[path + ", saved by the library"] = WithoutInfo(folder.Read("saved.yrt"));
        }
        texts["options"] = MelStrings("mexOptionHack \"-start=1500.5;\"").at(77);
        return texts;
    };

    const auto expected = runExamples();
    ASSERT_EQ(expected.at("options"), "1500.500000");
    const DecimalComma locale;
    for (const auto& [name, text] : runExamples()) EXPECT_EQ(text, expected.at(name)) << name;
    EXPECT_THAT(shown.errors, IsEmpty());
}

TEST_F(Environment, AnExportThatCannotBeWrittenFailsAndLeavesTheEarlierFiles) {
    RunExample("character");
    const auto expectFailure = [&](const std::string& path, const std::string& options) {
        shown.errors.clear();
        EXPECT_THAT(MelError(ExportCommand(path, options)), HasSubstr("Could not write"));
        EXPECT_THAT(shown.errors, Not(IsEmpty()));
    };

    for (const char* options : {"-ascii=1;", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        expectFailure("no/such/folder.yrt", options);

        // The disk fills up in the texture-data file, amid the text, and at the very last byte of the text.
        Export("scene.yrt", options);
        const std::string earlier = folder.Read("scene.yrt");
        const std::string earlierImages = folder.Read("scene.ytt");
        ASSERT_THAT(earlierImages, Not(IsEmpty()));
        const auto names = folder.Names();
        const std::size_t size = folder.Read("scene.yrt").size();
        for (const std::size_t room : {std::size_t{100}, size / 2, size - 1}) {
            SCOPED_TRACE(room);
            SKIP_WITHOUT_FILE_SIZE_LIMIT();
            {
                const FileSizeLimit limit(room);
                expectFailure("scene.yrt", options);
            }
            EXPECT_EQ(folder.Read("scene.yrt"), earlier);
            EXPECT_EQ(folder.Read("scene.ytt"), earlierImages);
            EXPECT_EQ(folder.Names(), names);
        }
    }
}

TEST_F(Environment, ASaveOnAFullDiskFailsAndLeavesTheEarlierFile) {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    RunExample("effects");
    const auto model = Load("out/effects-text-take.yrt");
    for (const bool ascii : {true, false}) {
        ascii ? model->GetSaveFlags().Set(YRT::kSaveAscii) : model->GetSaveFlags().Unset(YRT::kSaveAscii);
        ASSERT_EQ(model->Save("scene.yrt"), YRT::kSuccess);
        const std::string saved = folder.Read("scene.yrt");
        // Filled while the new file is written; and, for a target with a second name that is copied over,
        // only once the new file is whole, while its earlier file larger than it is kept.
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(testing::Message() << ascii << linked);
            const std::string earlier = linked ? saved + std::string(saved.size(), '\n') : saved;
            folder.Write("scene.yrt", earlier);
            if (linked) std::filesystem::create_hard_link("scene.yrt", "linked.yrt");
            const auto names = folder.Names();
            const int result = [&] {
                const FileSizeLimit limit(saved.size() + (linked ? 1 : -1));
                return model->Save("scene.yrt");
            }();
            EXPECT_EQ(result, YRT::kReadWriteError);
            EXPECT_EQ(folder.Read("scene.yrt"), earlier);
            EXPECT_EQ(folder.Names(), names);
            std::filesystem::remove("linked.yrt");
        }
    }
}

}  // namespace
