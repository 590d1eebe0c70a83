#include <YRT/Platform/Platform.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <sched.h>
#endif

#include "Support/LibraryTest.h"
#include "Support/Platform.h"

namespace YRT {
namespace {

/// Reads with `threads` threads, and arrays of a thousand tokens or more in blocks of 64 KB and pieces of
/// 1 KB, so that small texts take the shared road.
class ThreadsFor {
public:
    explicit ThreadsFor(unsigned threads) : saved_(TextThreadSettings()) {
        TextThreadSettings() = {threads, 1000, 64 * 1024, 1024};
    }
    ~ThreadsFor() { TextThreadSettings() = saved_; }
    ThreadsFor(const ThreadsFor&) = delete;
    ThreadsFor& operator=(const ThreadsFor&) = delete;

private:
    const TextThreads saved_;
};

constexpr unsigned kThreads = 4;

TEST(SharedReading, TakesNoMoreThreadsThanTheSystemRuns) {
    const unsigned most = Platform::ProcessorsAvailable();
    EXPECT_GE(most, 1U);
    EXPECT_LE(most, std::max(std::thread::hardware_concurrency(), 1U));
    const struct {
        const char* setting;
        unsigned threads;
    } cases[] = {
        {nullptr, most}, {"1", 1},   {"10000", most}, {"4294967295", most},
        {"0", most},     {"", most}, {"2x", most},    {"-1", most},
    };
    for (const auto& [setting, threads] : cases)
        EXPECT_EQ(ThreadsFromSetting(setting), threads) << (setting ? setting : "none");
}

// As under taskset: a process that may run on fewer processors than the machine has takes as many threads.
TEST(SharedReading, TakesAsManyThreadsAsTheProcessMayRunOn) {
    SKIP_ON_WINDOWS("a test cannot narrow the processors of its own process alone there");
#ifndef _WIN32
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned threads = ThreadsFromSetting(nullptr);
    const unsigned asked = ThreadsFromSetting("8");
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(threads, 1U);
    EXPECT_EQ(asked, 1U);
#endif
}

struct ListsRead {
    qvtl::vector<XVec3> points;
    XIndexArray indices;
    std::string after;
    bool read = false;
};

ListsRead ReadLists(const std::string& text, std::size_t numPoints, std::size_t numIndices,
                    unsigned threads) {
    const ThreadsFor settings(threads);
    std::istringstream stream(text);
    TextReader in(stream);
    ListsRead lists;
    lists.read = in.ReadList(lists.points, numPoints) && in.ReadList(lists.indices, numIndices);
    lists.after = in.Token();
    return lists;
}

TEST(SharedReading, ReadsWhatTheCallersThreadReads) {
    // Every spelling of a number, with every kind of whitespace, and now and then two numbers in one token,
    // which the pieces cannot count.
    const char* const floats[] = {"1", "-0", "+2.5", "1e-60", "-3.25e+02", ".5", "7.", "0.000123"};
    const char* const spaces[] = {" ", "\t", "\r\n", "  \n\t\t", "\n"};
    std::string text;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < 150'000; ++i) {
        const bool joined = i % 45'000 == 8;
        text += joined ? "1.5-2" : floats[i % 8];
        text += spaces[i % 5];
        numbers += joined ? 2 : 1;
    }
    for (; numbers % 3 != 0; ++numbers) text += "9 ";
    const std::size_t numPoints = numbers / 3;
    for (std::uint32_t i = 0; i < 100'000; ++i) text += (i % 3 ? " " : "\n\t") + std::to_string(i * 7919);
    text += "\nend";

    const ListsRead alone = ReadLists(text, numPoints, 100'000, 1);
    const ListsRead shared = ReadLists(text, numPoints, 100'000, kThreads);
    ASSERT_TRUE(alone.read && shared.read);
    EXPECT_EQ(alone.after, "end");
    EXPECT_EQ(shared.after, "end");
    ASSERT_EQ(shared.points.size(), numPoints);
    EXPECT_EQ(std::memcmp(shared.points.data(), alone.points.data(), numPoints * sizeof(XVec3)), 0);
    EXPECT_TRUE(
        std::equal(shared.indices.begin(), shared.indices.end(), alone.indices.begin(), alone.indices.end()));
    EXPECT_EQ(shared.indices[99'999], 99'999u * 7919);
}

/// A text that says it is longer than it is, as a file does that shrinks while it is read.
class ShrunkText : public std::stringbuf {
public:
    ShrunkText(const std::string& text, std::streamoff lost)
        : std::stringbuf(text), size_(static_cast<std::streamoff>(text.size())), lost_(lost) {}

protected:
    // Only its end is told wrong.
    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override {
        const pos_type position = std::stringbuf::seekoff(offset, way, which);
        return position == pos_type(size_) ? position + lost_ : position;
    }

private:
    std::streamoff size_;
    std::streamoff lost_;
};

TEST(SharedReading, FindsAFileThatEndsEarlyWhereTheCallersThreadDoes) {
    std::string text;
    for (std::uint32_t i = 0; i < 200'000; ++i) text += std::to_string(i) + ' ';
    const auto read = [&](unsigned threads) {
        const ThreadsFor settings(threads);
        ShrunkText shrunk(text, 1000);
        std::istream stream(&shrunk);
        TextReader in(stream);
        XIndexArray indices;
        const bool whole = in.ReadList(indices, 200'000);
        return std::pair(whole, in.GetProblem());
    };
    const auto alone = read(1);
    EXPECT_FALSE(alone.first);
    EXPECT_EQ(alone.second, "the file could not be read to its end");
    EXPECT_EQ(read(kThreads), alone);
}

class SharedMeshReading : public LibraryTest {
protected:
    static constexpr std::uint32_t kRow = 15'000;

    /// A ladder of quads, in text, with an index set and normals.
    std::string LadderText() {
        auto& mesh = Make<XPolygonMesh>("ladder");
        XVec3Array points(2 * kRow);
        for (std::uint32_t i = 0; i < 2 * kRow; ++i)
            points[i] = {static_cast<float>(i % kRow) / 7, -static_cast<float>(i) / 4,
                         static_cast<float>(i / kRow)};
        mesh.SetPoints(std::move(points));
        mesh.SetPolyCounts(XIndexArray(kRow - 1, 4));
        XIndexArray corners;
        for (std::uint32_t quad = 0; quad + 1 < kRow; ++quad) {
            for (const std::uint32_t corner : {quad, quad + 1, quad + kRow + 1, quad + kRow})
                Append(corners, corner);
        }
        mesh.CreateIndexSet("points")->SetIndices(corners);
        mesh.SetPointIndexSet(mesh.GetIndexSet("points"));
        XVertexSet& normals = *mesh.CreateVertexSet("normals", 2 * kRow, 3, XVertexSetUsage::kNormal);
        normals.SetIndexSetName("points");
        for (std::size_t i = 0; i < normals.GetFloats().size(); ++i)
            normals.GetFloats()[i] = static_cast<float>(i % 3) / 3;
        return Header() + SaveText(model);
    }

    struct Outcome {
        int result = 0;
        std::string log;
        std::string saved;
    };

    Outcome LoadWith(unsigned threads, const std::string& text) {
        const ThreadsFor settings(threads);
        model.Clear();
        log.clear();
        Outcome outcome;
        outcome.result = LoadFile(model, text);
        outcome.log = log;
        if (outcome.result == kSuccess) outcome.saved = SaveText(model);
        return outcome;
    }
};

TEST_F(SharedMeshReading, RefusesADamagedArrayAsTheCallersThreadDoes) {
    const std::string text = LadderText();
    const std::size_t points = text.find("points " + std::to_string(2 * kRow));
    const std::size_t middle = text.find(" -", points + (text.find("deformer_queue") - points) / 2);
    const std::size_t normals = text.find("elements");
    ASSERT_NE(middle, std::string::npos);
    const std::string word =
        text.substr(0, middle + 1) + "oops" + text.substr(text.find_first_of(" \n", middle + 1));

    const struct {
        const char* damage;
        std::string text;
        const char* problem;  // in the single-threaded load's message; none for a load that succeeds
    } cases[] = {
        {"none", text, nullptr},
        {"two numbers in a token", text.substr(0, middle) + text.substr(middle + 1), nullptr},
        {"a word among the points", word, "found \"oops\""},
        {"a count one too large", Replaced(text, "points 30000", "points 30001"), "found \"deformer_queue\""},
        {"a count that the file cannot hold", Replaced(text, "points 30000", "points 2000000000"),
         "cannot hold a count of 2000000000"},
        {"a file cut short", text.substr(0, normals + (text.size() - normals) * 3 / 4),
         "found the end of the file"},
    };
    const Outcome intact = LoadWith(1, text);
    ASSERT_EQ(intact.result, kSuccess) << intact.log;
    for (const auto& [damage, damaged, problem] : cases) {
        const Outcome alone = LoadWith(1, damaged);
        const Outcome shared = LoadWith(kThreads, damaged);
        EXPECT_EQ(shared.result, alone.result) << damage;
        EXPECT_EQ(shared.log, alone.log) << damage;
        EXPECT_TRUE(shared.saved == alone.saved) << damage;
        if (problem) {
            EXPECT_NE(alone.result, kSuccess) << damage;
            EXPECT_THAT(alone.log, testing::HasSubstr(problem)) << damage;
        } else {
            EXPECT_TRUE(alone.saved == intact.saved) << damage;
        }
    }
}

}  // namespace
}  // namespace YRT
