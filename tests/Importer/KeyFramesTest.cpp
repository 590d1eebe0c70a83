// Key lists and their thinning, without a host.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>

#include "importer/YRU/KeyFrames.h"

namespace YRU {
namespace {

using namespace YRT;
using testing::ElementsAre;

/// The times that are left of samples one frame apart.
template <class List>
std::vector<float> KeptTimes(qvtl::vector<typename List::ValueType> samples) {
    List list(1, samples, 10, 9 + static_cast<float>(samples.size()));
    list.Reduce(0.001f);
    std::vector<float> times(list.GetNumKeys());
    for (std::uint32_t i = 0; i < times.size(); ++i) {
        typename List::ValueType value{};
        list.GetKey(i, times[i], value);
        EXPECT_EQ(value, samples[static_cast<std::size_t>(times[i])]) << "key " << i;
    }
    return times;
}

TEST(KeyReduction, KeepsTheKeysAtWhichTheSlopeChanges) {
    const struct {
        qvtl::vector<float> samples;
        std::vector<float> kept;
    } cases[] = {
        {{}, {}},
        {{7}, {0}},
        {{7, 7}, {0}},
        {{7, 7, 7, 7}, {0}},
        {{0, 0.001f}, {0, 1}},
        {{0, 2, 4, 6, 8}, {0, 4}},
        {{0, 1, 2.002f}, {0, 1, 2}},
        {{0, 1, 2.0005f}, {0, 2}},
        {{0, 1, 2, 2, 2, 1, 0}, {0, 2, 4, 6}},
        // Slopes 0, 0.0008 and 0.0016: from the first key, the third has 0.0004 before it.
        {{0, 0, 0.0008f, 0.0024f}, {0, 2, 3}},
    };
    for (const auto& [samples, kept] : cases)
        EXPECT_EQ(KeptTimes<YRUFloatKeyFrames>(samples), kept) << testing::PrintToString(samples);
}

TEST(KeyReduction, LooksAtEveryComponent) {
    EXPECT_THAT(KeptTimes<YRUVector2KeyFrames>({{0, 0}, {1, 0}, {2, 0}, {3, 1}}), ElementsAre(0, 2, 3));
    EXPECT_THAT(KeptTimes<YRUVector3KeyFrames>({{0, 0, 0}, {1, 2, 0}, {2, 4, 0}, {3, 6, 1}}),
                ElementsAre(0, 2, 3));
    EXPECT_THAT(KeptTimes<YRUVector4KeyFrames>({{0, 0, 0, 0}, {1, 2, 3, 0}, {2, 4, 6, 0}, {3, 6, 9, 1}}),
                ElementsAre(0, 2, 3));
    EXPECT_THAT(KeptTimes<YRUVector4KeyFrames>({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}), ElementsAre(0));
}

TEST(KeyReduction, DropsRotationsThatLieOnTheArc) {
    const auto aboutZ = [](float degrees, float sign = 1) {
        const float half = degrees * std::numbers::pi_v<float> / 360;
        return XQuat{0, 0, sign * std::sin(half), sign * std::cos(half)};
    };
    using List = YRUQuaternionKeyFrames;
    EXPECT_THAT(KeptTimes<List>({aboutZ(0), aboutZ(40), aboutZ(80, -1), aboutZ(120)}), ElementsAre(0, 3));
    EXPECT_THAT(KeptTimes<List>({aboutZ(0), aboutZ(40), aboutZ(90)}), ElementsAre(0, 1, 2));
    // The shorter arc from 0 to 210 runs the other way.
    EXPECT_THAT(KeptTimes<List>({aboutZ(0), aboutZ(70), aboutZ(140), aboutZ(210)}), ElementsAre(0, 2, 3));
    EXPECT_THAT(KeptTimes<List>({aboutZ(30), aboutZ(30), aboutZ(30)}), ElementsAre(0));
    EXPECT_THAT(KeptTimes<List>({aboutZ(30), aboutZ(30, -1)}), ElementsAre(0, 1));
}

TEST(KeyReduction, KeepsWhatGivesNoSlope) {
    YRUFloatKeyFrames atOneTime(1, {1, 1, 1}, 5, 5), broken(1, {0, NAN, 0, 0}, 0, 3);
    atOneTime.Reduce(0.001f);
    broken.Reduce(0.001f);
    EXPECT_EQ(atOneTime.GetNumKeys(), 3u);
    EXPECT_EQ(broken.GetNumKeys(), 4u);

    float time = 8, value = 9;
    broken.GetKey(4, time, value);
    EXPECT_THAT((std::array{time, value}), ElementsAre(8, 9));
}

}  // namespace
}  // namespace YRU
