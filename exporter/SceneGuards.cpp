#include "exporter/SceneGuards.h"

#include <maya/MAnimControl.h>
#include <maya/MGlobal.h>

#include "exporter/ExportOptions.h"
#include "exporter/Nodes.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

void GoToBindPose() { MGlobal::executeCommand("select -r `ls -type joint`; gotoBindPose;"); }

/// Constraints, expressions, IK and dynamics stop. Putting each node's own state back starts them again.
void DisableSceneEvaluation() {
    MString script;
    for (const char* kind : {"constraint", "expression", "fluid", "globalstitch", "iksolver", "particle",
                             "rigidbody", "snapshot"})
        script += MString("setState \"") + kind + "\" 0;";
    MGlobal::executeCommand(script);
}

}  // namespace

void KeptPlugs::Keep(const MPlug& plug) {
    if (plug.isNull()) return;
    Kept& kept = kept_.emplace_back(Kept{plug, std::nullopt, plug.isLocked()});
    if (!plug.isCompound()) kept.value = ReadValue<double>(plug);
    if (kept.isLocked) kept.plug.setLocked(false);
    for (const MPlug& child : Children(plug)) Keep(child);
}

void KeptPlugs::Restore(bool values) {
    const auto isDriven = [](const MPlug& plug) {
        return !ConnectedPlugs(plug, kSources).empty() ||
               (plug.isChild() && !ConnectedPlugs(plug.parent(), kSources).empty());
    };
    for (Kept& kept : kept_) {
        if (!values || !kept.value || ReadValue<double>(kept.plug) == kept.value) continue;
        if (driven_ == Driven::kLeftToDriver && isDriven(kept.plug)) continue;
        kept.plug.setValue(*kept.value);
    }
    for (Kept& kept : kept_) {
        if (kept.isLocked) kept.plug.setLocked(true);
    }
    kept_.clear();
}

TimeKeeper::TimeKeeper() : savedTime_(MAnimControl::currentTime()) {}

TimeKeeper::~TimeKeeper() { MAnimControl::setCurrentTime(savedTime_); }

AutoKeyOff::AutoKeyOff() {
    MGlobal::executeCommand("autoKeyframe -q -state", autoKeyState_);
    MGlobal::executeCommand("autoKeyframe -state false");
}

AutoKeyOff::~AutoKeyOff() {
    MGlobal::executeCommand(autoKeyState_ ? "autoKeyframe -state 1;" : "autoKeyframe -state 0;");
}

PosedScene::Joint::Joint(const MObject& joint) : node(joint), orientation(OrientationOf(joint)) {
    for (const char* channel : {"translate", "rotate", "scale", "shear"})
        channels.Keep(FindPlug(joint, channel));
}

std::vector<std::optional<double>> PosedScene::OrientationOf(const MObject& joint) {
    std::vector<std::optional<double>> values;
    for (const char* axes : {"jointOrient", "rotateAxis"}) {
        for (const MPlug& axis : Children(FindPlug(joint, axes))) values.push_back(ReadValue<double>(axis));
    }
    return values;
}

PosedScene::PosedScene() {
    MGlobal::getActiveSelectionList(selection_);
    for (const MObject& joint : SceneNodes(MFn::kJoint)) joints_.emplace_back(joint);
}

PosedScene::~PosedScene() {
    for (auto& [node, orientation, channels] : joints_) {
        // A joint that was re-oriented while it was written keeps the rotation that goes with it.
        channels.Restore(OrientationOf(node.object()) == orientation);
    }
    MGlobal::setActiveSelectionList(selection_);
}

UndeformedScene::UndeformedScene() {
    GoToBindPose();
    for (const MObject& node : SceneNodes()) nodeStates_.Keep(FindPlug(node, "nodeState"));
    DisableSceneEvaluation();
    DisableDeformerEnvelopes();
}

UndeformedScene::~UndeformedScene() {
    envelopes_.Restore();
    nodeStates_.Restore();
    GoToBindPose();
}

void UndeformedScene::DisableDeformerEnvelopes() {
    std::vector<MPlug> envelopes;
    for (const MObject& deformer : SceneNodes(MFn::kGeometryFilt)) {
        if (gExportOptions->fbxskinfix && deformer.hasFn(MFn::kSkinClusterFilter)) continue;
        envelopes.push_back(FindPlug(deformer, "envelope"));
        envelopes_.Keep(envelopes.back());
    }
    // Only now, because one envelope may drive another.
    for (MPlug& envelope : envelopes) envelope.setValue(0.0f);
}

}  // namespace YRTExport
