#include "exporter/SceneGuards.h"

#include <maya/MAnimControl.h>
#include <maya/MGlobal.h>

#include "exporter/ExportOptions.h"
#include "exporter/Nodes.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

void GoToBindPose() { MGlobal::executeCommand("select -r `ls -type joint`; gotoBindPose;"); }

void SetEvaluationStates(bool isOn) {
    MString script;
    for (const char* kind : {"constraint", "expression", "fluid", "globalstitch", "iksolver", "particle",
                             "rigidbody", "snapshot"})
        script += MString("setState \"") + kind + (isOn ? "\" 1;" : "\" 0;");
    MGlobal::executeCommand(script);
}

}  // namespace

void DisableSceneEvaluation() { SetEvaluationStates(false); }

void EnableSceneEvaluation() { SetEvaluationStates(true); }

TimeKeeper::TimeKeeper() : savedTime_(MAnimControl::currentTime()) {}

TimeKeeper::~TimeKeeper() { MAnimControl::setCurrentTime(savedTime_); }

AutoKeyOff::AutoKeyOff() {
    MGlobal::executeCommand("autoKeyframe -q -state", autoKeyState_);
    MGlobal::executeCommand("autoKeyframe -state false");
}

AutoKeyOff::~AutoKeyOff() {
    MGlobal::executeCommand(autoKeyState_ ? "autoKeyframe -state 1;" : "autoKeyframe -state 0;");
}

UndeformedScene::UndeformedScene() {
    GoToBindPose();
    DisableSceneEvaluation();
    DisableDeformerEnvelopes();
}

UndeformedScene::~UndeformedScene() {
    RestoreDeformerEnvelopes();
    EnableSceneEvaluation();
    GoToBindPose();
}

void UndeformedScene::DisableDeformerEnvelopes() {
    for (const MObject& deformer : SceneNodes(MFn::kGeometryFilt)) {
        if (gExportOptions->fbxskinfix && deformer.hasFn(MFn::kSkinClusterFilter)) continue;
        const MPlug plug = FindPlug(deformer, "envelope");
        if (const auto envelope = ReadValue<float>(plug)) disabledEnvelopes_.emplace_back(plug, *envelope);
    }
    // Only now, because one envelope may drive another.
    for (auto& [plug, envelope] : disabledEnvelopes_) plug.setValue(0.0f);
}

void UndeformedScene::RestoreDeformerEnvelopes() {
    for (auto& [plug, envelope] : disabledEnvelopes_) plug.setValue(envelope);
}

}  // namespace YRTExport
