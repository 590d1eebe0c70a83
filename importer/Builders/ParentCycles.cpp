// Bones whose chain of parents comes back to them. No order of building can place them, so none is built.

#include <YRT/Rigging/Bone.h>
#include <maya/MGlobal.h>

#include <algorithm>
#include <unordered_map>

#include "importer/Builders/Transforms.h"

namespace YRT::Importer {
namespace {

enum class Walk { kOnPath, kDone };

/// Each cycle once, its bones in the order of their parents, from the first met in `bones`. Linear in the
/// number of bones, however their chains join.
std::vector<std::vector<const XBone*>> FindParentCycles(const std::vector<XBone*>& bones) {
    std::vector<std::vector<const XBone*>> cycles;
    std::unordered_map<const XBone*, Walk> walked;
    std::vector<const XBone*> path;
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

void RefuseParentCycles(ImportContext& context) {
    for (const std::vector<const XBone*>& cycle : FindParentCycles(context.List<XBone>())) {
        MString names;
        for (const XBone* bone : cycle) {
            names += MString(names.length() ? ", " : "") + bone->GetName();
            context.Refuse(bone);
        }
        MGlobal::displayWarning("Bones in a cycle of parents are not built: " + names);
    }
}

}  // namespace YRT::Importer
