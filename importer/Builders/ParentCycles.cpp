// Bones whose chain of parents comes back to them. None of them is a root, so each is built only where a
// child list names it, and the walk of the child lists cuts every link that would lead back into itself.

#include <YRT/Rigging/Bone.h>
#include <maya/MGlobal.h>

#include <algorithm>
#include <unordered_map>

#include "importer/Builders/Transforms.h"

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

}  // namespace

void WarnOfParentCycles(const ImportContext& context) {
    for (const Bones& cycle : FindParentCycles(context.List<XBone>())) {
        MString names;
        for (const XBone* bone : cycle) names += MString(names.length() ? ", " : "") + bone->GetName();
        MGlobal::displayWarning("Bones in a cycle of parents, built only where a child list names them: " +
                                names);
    }
}

}  // namespace YRT::Importer
