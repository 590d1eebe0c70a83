#include <YRT/Animation/AnimationTake.h>

#include <cmath>

#include "bench/Importer/TimeImport.h"
#include "host/Mel/Interpreter.h"

namespace bench {
namespace {

using namespace YRT;

constexpr int kTakeBones = 4;

/// Each bone shakes, which keeps every key, and grows steadily, which keeps two.
void BuildShakingBones(XModel& model, int numFrames) {
    XAnimationTake& take = *model.CreateNode<XAnimationTake>();
    take.SetEndTime(static_cast<float>(numFrames - 1));
    take.SetFramesPerSecond(24);

    XFloatArray translate, rotation, scale;
    for (int frame = 0; frame < numFrames; ++frame) {
        const float side = frame % 2 ? 0.5f : -0.5f, size = 1 + static_cast<float>(frame) / 1024;
        for (const float number : {side, 0.0f, 0.0f}) Append(translate, number);
        for (const float number : {side, 0.0f, 0.0f, std::sqrt(0.75f)}) Append(rotation, number);
        for (const float number : {size, size, size}) Append(scale, number);
    }
    for (int i = 0; i < kTakeBones; ++i) {
        XBone* const bone = model.CreateNode<XBone>();
        model.SetNodeName(bone, "bone" + std::to_string(i));
        XTakeNode& node = *take.AddAnimatedNode(bone);
        node.AddAttribute("translate", 3).AddSampledStream().SetSamples(translate);
        node.AddAttribute("rotation", 4).AddSampledStream().SetSamples(rotation);
        node.AddAttribute("scale", 3).AddSampledStream().SetSamples(scale);
    }
}

void ImportTake(Stopwatch& watch, int numFrames) {
    TimeImport(
        watch, [&](XModel& model) { BuildShakingBones(model, numFrames); },
        [&] {
            Require(host::mel::Run("keyframe -q -kc bone0.tx bone0.rx bone0.sx").ToInt() == 2 * numFrames + 2,
                    "the keys that matter arrive, and no others");
        });
}

const GrowthRatio kImportTake("import: a take, 10,000 / 1,000 frames", ImportTake, 10'000, 13);

}  // namespace
}  // namespace bench
