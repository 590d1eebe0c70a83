#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItGeometry.h>
#include <maya/MObjectHandle.h>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Deformers.h"
#include "importer/MelCommand.h"
#include "importer/Values.h"
#include "importer/YRU/SkinPruner.h"

namespace YRT::Importer {
namespace {

constexpr std::uint16_t kMostInfluencesPerPoint = 4;

/// For each of the pruner's influences, its position among those of the Maya skin cluster, which has `count`
/// positions. A bone that the file lists twice has one position.
struct InfluenceSlots {
    std::vector<std::optional<unsigned>> of;
    unsigned count = 0;
};

/// The Maya node of each of the pruner's influences, or the null object.
std::vector<MObject> InfluenceJoints(const YRU::XSkinPruner& pruner, const XModel& model) {
    std::vector<MObject> joints;
    for (std::uint32_t i = 0; i < pruner.GetNumInfluences(); ++i)
        joints.push_back(GetHostObject(model.FindNode(pruner.GetInfluence(i))));
    return joints;
}

/// The geometry's transform, unless the command would take that for an influence or for more than one shape.
MObject NodeToBind(const XGeometry& geometry) {
    MObject parent;
    FindShapeParent(geometry, parent);
    const MObject shape = GetHostObject(&geometry);
    const MFnDagNode transform(parent);
    const bool holdsOnlyIt = transform.childCount() == 1 && transform.child(0) == shape;
    return holdsOnlyIt && !parent.hasFn(MFn::kJoint) ? parent : shape;
}

/// The new skin cluster stays selected.
MStatus BindSkin(const XGeometry& geometry, const std::vector<MObject>& joints, MFnSkinCluster& skin) {
    if (GetHostObject(&geometry).isNull()) return Shown(MS::kFailure);
    MelCommand command("skinCluster");
    for (const MObject& joint : joints) {
        if (joint.hasFn(MFn::kJoint)) command.Add(MDagPath::getAPathTo(joint).fullPathName());
    }
    MString name;
    IMPORT_CHECK(command.Add(CommandName(NodeToBind(geometry))).Run(name));
    if (skin.setObject(FindObjectByName(name))) return MS::kSuccess;
    MGlobal::displayError("Unable to attach function set to skin cluster");
    return MS::kFailure;
}

MStatus FindSlots(const MFnSkinCluster& skin, const std::vector<MObject>& joints, InfluenceSlots& slots) {
    MStatus status;
    MDagPathArray influences;
    skin.influenceObjects(influences, &status);
    IMPORT_CHECK(status);

    const auto hash = [](const MObjectHandle& node) { return node.hashCode(); };
    std::unordered_map<MObjectHandle, unsigned, decltype(hash)> positions;
    for (unsigned i = 0; i < influences.length(); ++i) positions[influences[i].node()] = i;
    for (const MObject& joint : joints) {
        const auto found = positions.find(joint);
        slots.of.push_back(found == positions.end() ? std::nullopt : std::optional(found->second));
    }
    slots.count = influences.length();
    return MS::kSuccess;
}

MStatus SizeArray(const MPlug& array, std::uint32_t size) {
    const MString name = array.partialName(true, true, true, false, true, false);
    return Shown(SizeCommand(name, size).Run());
}

/// Clears what binding has given the point. Most of that is 0 already, and a stored 0 only takes up memory.
MStatus ClearWeights(const MPlug& weights) {
    for (unsigned i = 0, count = weights.numElements(); i < count; ++i) {
        MStatus status;
        MPlug element = weights.elementByPhysicalIndex(i, &status);
        IMPORT_CHECK(status);
        if (float weight = 0; !element.getValue(weight) || weight != 0) IMPORT_CHECK(element.setValue(0.0f));
    }
    return MS::kSuccess;
}

/// A joint can have two entries, one from the skin and one from a joint cluster.
MStatus SetPointWeights(const MPlug& weights, const XSkinWeightArray& entries, const InfluenceSlots& slots) {
    std::map<unsigned, float> sums;
    for (const XSkinWeight& entry : entries) {
        if (const std::optional<unsigned> slot = slots.of[entry.index]) sums[*slot] += entry.weight;
    }
    for (const auto& [slot, sum] : sums) {
        MStatus status;
        MPlug element = weights.elementByLogicalIndex(slot, &status);
        if (status) IMPORT_CHECK(element.setValue(sum));
    }
    return MS::kSuccess;
}

/// Maya weighs each point that moves on its own. The CVs that a periodic curve or surface binds to its first
/// ones are points of the file but have no weights, and come after all that do.
std::uint32_t WeightedPointCount(const XGeometry& geometry, const YRU::XSkinPruner& pruner) {
    MObject shape = GetHostObject(&geometry);
    MStatus status;
    const MItGeometry points(shape, &status);
    const int count = status ? points.count(&status) : 0;
    if (!status || count < 0) return pruner.GetNumVertices();
    return std::min(pruner.GetNumVertices(), static_cast<std::uint32_t>(count));
}

void WarnUnweighted(const MFnSkinCluster& skin, std::uint32_t point) {
    MGlobal::displayWarning(MString("Expected weights for point ") + point + " of " + skin.name() +
                            " from binding or from the file, found none from either");
}

/// A point without entries keeps the weights that binding has given it. The sizes only reserve room, so each
/// row is taken by its point's index, and made if binding gave it none.
MStatus SetSkinWeights(MFnSkinCluster& skin, const YRU::XSkinPruner& pruner, std::uint32_t numPoints,
                       const InfluenceSlots& slots) {
    MPlug rows;
    IMPORT_CHECK(FindPlug(skin.object(), "wl", rows));
    IMPORT_TRY(SizeArray(rows, numPoints));
    IMPORT_TRY(SetPlugValue(skin, "nw", 0));

    XSkinWeightArray entries;
    for (std::uint32_t point = 0; point < numPoints; ++point) {
        MStatus status;
        const MPlug row = rows.elementByLogicalIndex(point, &status);
        IMPORT_CHECK(status);
        const MPlug weights = FindChildPlug(row, "w", &status);
        IMPORT_CHECK(status);
        IMPORT_TRY(SizeArray(weights, slots.count));
        pruner.GetVertexWeights(point, entries);
        if (entries.empty() && weights.numElements() == 0) WarnUnweighted(skin, point);
        if (entries.empty()) continue;
        IMPORT_TRY(ClearWeights(weights));
        IMPORT_TRY(SetPointWeights(weights, entries, slots));
    }
    IMPORT_TRY(SetPlugValue(skin, "nw", 1));
    skin.setLocked(true);
    return MS::kSuccess;
}

}  // namespace

MStatus CreateSkinCluster(const XGeometry& geometry) {
    const YRU::XSkinPruner pruner(geometry, kMostInfluencesPerPoint);
    const std::vector<MObject> joints = InfluenceJoints(pruner, *geometry.GetModel());
    MFnSkinCluster skin;
    IMPORT_TRY(BindSkin(geometry, joints, skin));
    InfluenceSlots slots;
    IMPORT_TRY(FindSlots(skin, joints, slots));
    return SetSkinWeights(skin, pruner, WeightedPointCount(geometry, pruner), slots);
}

}  // namespace YRT::Importer
