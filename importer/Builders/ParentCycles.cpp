// Bones whose chain of parents comes back to them. No order of building can place them, nor what hangs below
// them, so none of these is built.

#include <YRT/Rigging/Bone.h>
#include <maya/MGlobal.h>

#include <algorithm>
#include <unordered_map>

#include "importer/Builders/Transforms.h"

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

MString NamesOf(const Bones& bones) {
    MString names;
    for (const XBone* bone : bones) names += MString(names.length() ? ", " : "") + bone->GetName();
    return names;
}

}  // namespace

void RefuseParentCycles(ImportContext& context) {
    const ParentCycles found = FindParentCycles(context.List<XBone>());
    for (const Bones& cycle : found.cycles) {
        MGlobal::displayWarning("Bones in a cycle of parents are not built: " + NamesOf(cycle));
        for (const XBone* bone : cycle) context.Refuse(bone);
    }
    if (found.below.empty()) return;
    MGlobal::displayWarning("Bones below a cycle of parents are not built: " + NamesOf(found.below));
    for (const XBone* bone : found.below) context.Refuse(bone);
}

}  // namespace YRT::Importer
