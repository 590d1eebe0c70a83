// Scenes of many small nodes: a tree of bones, each with a mesh of its own under it.

#include <YRT/YRT.h>

#include "bench/Ratio.h"

namespace bench {
namespace {

void FillWithBones(YRT::XModel& model, int count) {
    constexpr int kChildrenPerBone = 4;
    std::vector<YRT::XBone*> bones;
    for (int i = 0; i < count; ++i) {
        auto* const bone = bones.emplace_back(model.CreateNode<YRT::XBone>());
        auto* const mesh = model.CreateNode<YRT::XPolygonMesh>();
        mesh->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        model.CreateInstance(bone, mesh);
        if (i != 0) bones[(i - 1) / kChildrenPerBone]->AddChild(bone);
    }
}

void CreateBones(Stopwatch& watch, int count) {
    YRT::XModel model;
    FillWithBones(model, count);
    watch.Stop();
}

void TimeSavingBones(Stopwatch& watch, int count, bool ascii, const std::string& path) {
    YRT::XModel model;
    FillWithBones(model, count);
    if (!ascii) model.GetSaveFlags().Unset(YRT::kSaveAscii);
    std::remove(path.c_str());
    watch.Restart();
    Require(model.Save(path) == YRT::kSuccess, "the scene is saved");
    watch.Stop();
}

template <bool kAscii>
void SaveBones(Stopwatch& watch, int count) {
    TimeSavingBones(watch, count, kAscii, ScratchPath("bones.yrt"));
}

template <bool kAscii>
void LoadBones(Stopwatch& watch, int count) {
    const std::string file =
        ScratchFile(std::to_string(count) + (kAscii ? "-bones-text.yrt" : "-bones-binary.yrt"),
                    [&](const std::string& path) { TimeSavingBones(watch, count, kAscii, path); });
    YRT::XModel model;
    watch.Restart();
    const int result = model.Load(file);
    watch.Stop();
    Require(result == YRT::kSuccess && model.GetNodes().size() == 2u * count, "the scene is loaded whole");
}

const GrowthRatio kCreateBones("bones: create, 100,000 / 10,000", CreateBones, 100'000, 13);
const GrowthRatio kSaveBonesAsText("bones: text save, 100,000 / 10,000", SaveBones<true>, 100'000, 13);
const GrowthRatio kLoadBonesAsText("bones: text load, 100,000 / 10,000", LoadBones<true>, 100'000, 13);
const GrowthRatio kSaveBonesAsBinary("bones: binary save, 100,000 / 10,000", SaveBones<false>, 100'000, 13);
const GrowthRatio kLoadBonesAsBinary("bones: binary load, 100,000 / 10,000", LoadBones<false>, 100'000, 13);

}  // namespace
}  // namespace bench
