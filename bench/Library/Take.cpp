// One long take, in which every bone moves, turns and scales at every frame.

#include <YRT/YRT.h>

#include <random>

#include "bench/Library/BareLoop.h"
#include "bench/Ratio.h"

namespace bench {
namespace {

constexpr std::uint32_t kTakeBones = 200;
constexpr std::uint32_t kTakeFrames = 5'000;
constexpr std::pair<const char*, std::uint32_t> kTakeChannels[] = {
    {"translate", 3}, {"rotation", 4}, {"scale", 3}};

void SaveTake(const std::string& path) {
    YRT::XModel model;
    auto* const take = model.CreateNode<YRT::XAnimationTake>();
    model.SetNodeName(take, "take");
    take->SetEndTime(kTakeFrames - 1);

    std::minstd_rand random;
    std::uniform_real_distribution<float> number(-1, 1);
    for (std::uint32_t i = 0; i < kTakeBones; ++i) {
        YRT::XTakeNode* const bone = take->AddAnimatedNode(model.CreateNode<YRT::XJoint>());
        for (const auto& [name, elements] : kTakeChannels) {
            YRT::XFloatArray samples(elements * kTakeFrames);
            for (float& sample : samples) sample = number(random);
            bone->AddAttribute(name, elements).AddSampledStream().SetSamples(std::move(samples));
        }
    }

    Require(model.Save(path) == YRT::kSuccess, "the take is saved");
}

void LoadTake(Stopwatch& watch) {
    const std::string path = ScratchFile("take.yrt", SaveTake);
    YRT::XModel model;
    watch.Restart();
    const int result = model.Load(path);
    watch.Stop();
    const auto* const take = YRT::NodeCast<YRT::XAnimationTake>(model.FindNode("take"));
    const YRT::XTakeNode* const last = take ? take->GetAnimatedNode(kTakeBones - 1) : nullptr;
    Require(result == YRT::kSuccess && last &&
                last->GetAttribute(0)->GetSampledStream()->GetNumSamples() == kTakeFrames,
            "the take is loaded whole");
}

void ScanTake(Stopwatch& watch) {
    const std::string path = ScratchFile("take.yrt", SaveTake);
    watch.Restart();
    Require(ScanNumbers(path) > std::size(kTakeChannels) * kTakeBones * kTakeFrames,
            "the samples are scanned");
}

const TimeRatio kLoadTake("take: text load / bare loop", LoadTake, ScanTake, 2);

}  // namespace
}  // namespace bench
