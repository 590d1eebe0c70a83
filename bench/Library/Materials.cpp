// Instances that are given their materials one at a time, each followed by a count of the material's uses.

#include <YRT/YRT.h>

#include "bench/Ratio.h"

namespace bench {
namespace {

constexpr int kMaterials = 10;

void LinkMaterials(Stopwatch& watch, int count) {
    YRT::XModel model;
    auto* const mesh = model.CreateNode<YRT::XPolygonMesh>();
    std::vector<YRT::XInstance*> instances;
    for (int i = 0; i < count; ++i)
        instances.push_back(model.CreateInstance(model.CreateNode<YRT::XBone>(), mesh));
    std::vector<YRT::XMaterial*> materials;
    for (int i = 0; i < kMaterials; ++i) materials.push_back(model.CreateNode<YRT::XLambert>());

    // Each instance is linked to a material, and then moved on to the next one a few times.
    constexpr int kPasses = 5;
    watch.Restart();
    std::size_t firstUses = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int i = 0; i < count; ++i) {
            YRT::XMaterial* const material = materials[(i + pass) % kMaterials];
            instances[i]->SetMaterial(material);
            const std::size_t uses = material->GetNumUses();
            if (pass == 0) firstUses += uses;
        }
    }
    watch.Stop();

    // The first pass gives each material its uses one by one.
    const std::size_t share = count / kMaterials;
    Require(firstUses == kMaterials * share * (share + 1) / 2, "every use is counted as it is made");
    for (const YRT::XMaterial* material : materials)
        Require(material->GetNumUses() == share, "each material ends with its share of the instances");
}

const GrowthRatio kLinkMaterials("materials: link and count, 100,000 / 10,000", LinkMaterials, 100'000, 13);

}  // namespace
}  // namespace bench
