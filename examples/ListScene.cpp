// Reads a scene with the library, and prints its hierarchy, its shapes and its animation.
//
// CMake builds it as bin/list-scene. To build it by hand:
//     g++ -std=c++20 -Isrc examples/ListScene.cpp build/release/lib/libyrt.a -o list-scene

#include <YRT/YRT.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

void PrintInstance(const YRT::XInstance& instance, const std::string& indent) {
    const YRT::XShape* const shape = instance.GetShape();
    if (!shape) return;
    std::cout << indent << YRT::GetChunkName(shape->GetApiType()) << ' ' << shape->GetName();
    if (const YRT::XGeometry* geometry = instance.GetGeometry())
        std::cout << ", " << geometry->GetNumPoints() << " points";
    if (const YRT::XMaterial* material = instance.GetMaterial())
        std::cout << ", material " << material->GetName();
    std::cout << '\n';
}

void PrintBone(const YRT::XBone& bone, const std::string& indent) {
    const float* const place = bone.GetWorldMatrix(/*bind=*/true).m[3];
    std::cout << indent << YRT::GetChunkName(bone.GetApiType()) << ' ' << bone.GetName() << " at " << place[0]
              << ' ' << place[1] << ' ' << place[2] << '\n';
    YRT::XInstanceList instances;
    bone.GetInstances(instances);
    for (const YRT::XInstance* instance : instances) PrintInstance(*instance, indent + "  ");
}

/// A file can list a bone under several parents, and even in a loop, so each is printed only once.
void PrintHierarchy(const YRT::XModel& model) {
    std::vector<std::pair<const YRT::XBase*, std::size_t>> pending;
    const auto queue = [&](const YRT::XNodeList& bones, std::size_t depth) {
        for (std::size_t i = bones.size(); i-- > 0;) pending.emplace_back(bones[i], depth);
    };
    YRT::XNodeList roots;
    model.GetRootBones(roots);
    queue(roots, 0);

    std::set<const YRT::XBone*> printed;
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const auto* const bone = YRT::NodeCast<YRT::XBone>(node);
        if (!bone || !printed.insert(bone).second) continue;
        PrintBone(*bone, std::string(2 * depth, ' '));
        YRT::XNodeList children;
        bone->GetChildren(children);
        queue(children, depth + 1);
    }
}

void PrintAnimation(const YRT::XModel& model) {
    for (std::uint32_t i = 0; i < model.GetNumAnimCycles(); ++i) {
        const YRT::XAnimCycle& cycle = *model.GetAnimCycle(i);
        std::cout << "A cycle of " << cycle.GetNumFrames() << " frames at " << cycle.GetFramesPerSecond()
                  << " a second\n";
    }
    for (const YRT::XBase* node : model.GetNodes()) {
        if (const auto* take = YRT::NodeCast<YRT::XAnimationTake>(node)) {
            std::cout << "A take of " << take->GetNumFrames() << " frames at " << take->GetFramesPerSecond()
                      << " a second\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: list-scene FILE.yrt\n";
        return EXIT_FAILURE;
    }

    YRT::RegisterTypes();
    YRT::XModel model;
    if (const int result = model.Load(argv[1]); result != YRT::kSuccess) {
        std::cerr << "Could not load " << argv[1] << ": " << YRT::DescribeResult(result) << " (result "
                  << result << ")\n";
        return EXIT_FAILURE;
    }
    PrintHierarchy(model);
    PrintAnimation(model);
    return EXIT_SUCCESS;
}
