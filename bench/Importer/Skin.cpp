#include "bench/Importer/TimeImport.h"

#include <YRT/Deformers/SkinCluster.h>
#include <YRT/Geometry/Mesh.h>

#include "host/Graph/Evaluate.h"

namespace bench {
namespace {

using namespace YRT;

constexpr std::uint32_t kSkinJoints = 50;

/// A strip of quads, each point held by four of the joints.
void BuildSkinnedStrip(XModel& model, std::uint32_t numPoints) {
    XNodeList joints;
    for (std::uint32_t i = 0; i < kSkinJoints; ++i) Append(joints, model.CreateNode<XBone>());

    XMesh& mesh = *model.CreateNode<XMesh>();
    model.CreateInstance(model.CreateNode<XBone>(), &mesh);
    XVec3Array points;
    XPointWeights weights(numPoints);
    for (std::uint32_t i = 0; i < numPoints; ++i) {
        Append(points, {static_cast<float>(i / 2), static_cast<float>(i % 2), 0});
        for (std::uint32_t k = 0; k < 4; ++k) Append(weights[i], {0.25f, (i + k) % kSkinJoints});
    }
    mesh.SetPoints(std::move(points));
    for (std::uint32_t i = 0; i + 3 < numPoints; i += 2) mesh.AddFace({{i}, {i + 2}, {i + 3}, {i + 1}});

    XSkinCluster& skin = *model.CreateNode<XSkinCluster>();
    skin.SetInfluences(joints);
    skin.SetPointWeights(std::move(weights));
    mesh.SetDeformerQueue({&skin});
}

void ImportSkin(Stopwatch& watch, int numPoints) {
    TimeImport(
        watch, [&](XModel& model) { BuildSkinnedStrip(model, numPoints); },
        [&] {
            const host::Plug last = host::PlugNamed("skinCluster1.wl").Element(numPoints - 1).Child("w");
            Require(host::Read<float>(last.Element((numPoints - 1) % kSkinJoints)) == 0.25f,
                    "the last point has its weights");
        });
}

const GrowthRatio kImportSkin("import: a skin of 50 joints, 100,000 / 10,000 points", ImportSkin, 100'000,
                              13);

}  // namespace
}  // namespace bench
