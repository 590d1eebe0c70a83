// Bones whose chain of parents comes back to them. None of them is a root, so each is built only where a
// child list names it, and the walk of the child lists cuts every link that would lead back into itself.

#include <YRT/Rigging/Bone.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "importer/Builders/Transforms.h"
#include "importer/Console.h"

namespace YRT::Importer {
namespace {

using Bones = std::vector<const XBone*>;

/// Each cycle once, its bones in the order of their parents. Linear in the number of bones, however their
/// chains of parents join.
std::vector<Bones> FindParentCycles(const std::vector<XBone*>& bones) {
    enum class Walk { kOnPath, kDone };
    std::vector<Bones> cycles;
    std::unordered_map<const XBone*, Walk> walked;
    Bones path;
    for (const XBone* start : bones) {
        path.clear();
        const XBone* bone = start;
        for (; bone && !walked.contains(bone); bone = bone->GetParent()) {
            walked.emplace(bone, Walk::kOnPath);
            path.push_back(bone);
        }
        if (bone && walked.at(bone) == Walk::kOnPath)
            cycles.emplace_back(std::find(path.begin(), path.end(), bone), path.end());
        for (const XBone* passed : path) walked[passed] = Walk::kDone;
    }
    return cycles;
}

/// The first names and, when there are more, how many there are in all: a cycle may have thousands of bones.
MString NamesOf(const Bones& bones) {
    constexpr std::size_t kMostNames = 20;
    std::string names;
    for (std::size_t i = 0; i < std::min(bones.size(), kMostNames); ++i) {
        names += i == 0 ? "" : ", ";
        names += bones[i]->GetName();
    }
    if (bones.size() > kMostNames)
        names += " and " + std::to_string(bones.size() - kMostNames) + " more, " +
                 std::to_string(bones.size()) + " in all";
    return names.c_str();
}

}  // namespace

void WarnOfParentCycles(const ImportContext& context) {
    for (const Bones& cycle : FindParentCycles(context.List<XBone>()))
        ShowWarning("Bones in a cycle of parents, built only where a child list names them: " +
                    NamesOf(cycle));
}

}  // namespace YRT::Importer
