// One large smooth skin, with four weights for each point.

#include <YRT/YRT.h>

#include <random>

#include "bench/Library/BareLoop.h"
#include "bench/Ratio.h"

namespace bench {
namespace {

constexpr std::size_t kSkinPoints = 200'000;
constexpr std::size_t kSkinWeightsPerPoint = 4;
constexpr std::size_t kSkinInfluences = 60;

void SaveSkin(const std::string& path) {
    YRT::XModel model;
    auto* const skin = model.CreateNode<YRT::XSkinCluster>();
    YRT::XNodeList bones(kSkinInfluences);
    for (YRT::XBase*& bone : bones) bone = model.CreateNode<YRT::XJoint>();
    skin->SetInfluences(bones);

    std::minstd_rand random;
    std::uniform_real_distribution<float> weight;
    std::uniform_int_distribution<std::uint32_t> index(0, kSkinInfluences - 1);
    YRT::XPointWeights points(kSkinPoints, YRT::XSkinWeightArray(kSkinWeightsPerPoint));
    for (YRT::XSkinWeightArray& weights : points) {
        for (YRT::XSkinWeight& entry : weights) entry = {weight(random), index(random)};
    }
    skin->SetPointWeights(std::move(points));
    model.SetNodeName(skin, "skin");

    Require(model.Save(path) == YRT::kSuccess, "the skin is saved");
}

void LoadSkin(Stopwatch& watch) {
    const std::string path = ScratchFile("skin.yrt", SaveSkin);
    YRT::XModel model;
    watch.Restart();
    const int result = model.Load(path);
    watch.Stop();
    const auto* const skin = YRT::NodeCast<YRT::XSkinCluster>(model.FindNode("skin"));
    Require(result == YRT::kSuccess && skin && skin->GetPointWeights().size() == kSkinPoints,
            "the skin is loaded whole");
}

void ScanSkin(Stopwatch& watch) {
    const std::string path = ScratchFile("skin.yrt", SaveSkin);
    watch.Restart();
    Require(ScanNumbers(path) > 2 * kSkinPoints * kSkinWeightsPerPoint, "every weight is scanned");
}

const TimeRatio kLoadSkin("skin: text load / bare loop", LoadSkin, ScanSkin, 2);

}  // namespace
}  // namespace bench
