// Bones whose chain of parents comes back to them. No order of building can place them, nor what hangs below
// them, so none of these is built.

#include <YRT/Rigging/Bone.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "importer/Builders/Transforms.h"
#include "importer/Console.h"

namespace YRT::Importer {
namespace {

using Bones = std::vector<const XBone*>;

struct ParentCycles {
    /// Each cycle once, its bones in the order of their parents.
    std::vector<Bones> cycles;
    /// The bones whose parents lead into a cycle, outside it.
    Bones below;
};

/// Linear in the number of bones, however their chains of parents join.
ParentCycles FindParentCycles(const std::vector<XBone*>& bones) {
    enum class Walk { kOnPath, kPlaced, kUnplaced };
    ParentCycles found;
    std::unordered_map<const XBone*, Walk> walked;
    Bones path;
    for (const XBone* start : bones) {
        path.clear();
        const XBone* bone = start;
        for (; bone && !walked.contains(bone); bone = bone->GetParent()) {
            walked.emplace(bone, Walk::kOnPath);
            path.push_back(bone);
        }
        const Walk end = bone ? walked.at(bone) : Walk::kPlaced;
        const auto cycle = end == Walk::kOnPath ? std::find(path.begin(), path.end(), bone) : path.end();
        if (cycle != path.end()) found.cycles.emplace_back(cycle, path.end());
        if (end != Walk::kPlaced) found.below.insert(found.below.end(), path.begin(), cycle);
        for (const XBone* passed : path)
            walked[passed] = end == Walk::kPlaced ? Walk::kPlaced : Walk::kUnplaced;
    }
    return found;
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

void RefuseParentCycles(ImportContext& context) {
    const ParentCycles found = FindParentCycles(context.List<XBone>());
    for (const Bones& cycle : found.cycles) {
        ShowWarning("Bones in a cycle of parents are not built: " + NamesOf(cycle));
        for (const XBone* bone : cycle) context.Refuse(bone);
    }
    if (found.below.empty()) return;
    ShowWarning("Bones below a cycle of parents are not built: " + NamesOf(found.below));
    for (const XBone* bone : found.below) context.Refuse(bone);
}

}  // namespace YRT::Importer
