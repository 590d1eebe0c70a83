#include "importer/Animation/AnimCurves.h"

#include <YRT/Animation/AnimCycle.h>
#include <maya/MFnDependencyNode.h>

#include <optional>

#include "importer/Animation/KeyWriters.h"
#include "importer/Attributes/ExtraAttributes.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"
#include "importer/MelCommand.h"
#include "importer/Status.h"

namespace YRT::Importer {
namespace {

/// What turns the plug's internal values into those that MEL reads, found by setting it to 1 through MEL and
/// reading that back. The plug keeps its value.
std::optional<float> ProbeUnitFactor(MPlug plug) {
    const MString name = CommandName(plug.node()) + "." + plug.partialName();
    double before = 0;
    if (!plug.getValue(before) || !MelCommand("setAttr").Add(name).Add(1.0).Run()) return std::nullopt;

    float one = 0;
    plug.getValue(one);
    plug.setValue(before);
    if (one == 0) return std::nullopt;
    return 1 / one;
}

/// Sees to it that the node has the attribute, and gives its unit factor.
float PrepareCurveAttribute(const MFnDependencyNode& node, const char* attribute) {
    MStatus found;
    const MPlug plug = node.findPlug(attribute, &found);
    if (!found) {
        if (!AddFloatAttribute(node.object(), attribute))
            MGlobal::displayWarning("Error, unable to create the float attr");
        return 1;
    }
    const std::optional<float> factor = ProbeUnitFactor(plug);
    if (!factor) MGlobal::displayWarning("Error, unable to determine unit conversion factor");
    return factor.value_or(1);
}

void KeyCurve(const XAnimCurve& curve, const MFnDependencyNode& node, double framesPerSecond) {
    const float factor = PrepareCurveAttribute(node, curve.GetAttrName());
    const MString name = CommandName(node.object()), attribute = ShortNameFromPath(curve.GetAttrName());
    for (const XAnimCurveKey& key : curve.GetKeys()) {
        if (!Shown(SetKey(name, attribute, key.time / framesPerSecond, key.value * factor))) return;
    }
}

}  // namespace

void ImportAnimCurves(const XAnimCycle& cycle, const XModel& model) {
    for (const XAnimCurveList& list : cycle.GetAnimCurveLists()) {
        const MyMayaLookup* const record = MyMayaLookup::Find(model.FindNode(list.GetNodeId()));
        // Only the first list of a node counts.
        if (!record || cycle.FindAnimCurveList(list.GetNodeId()) != &list) continue;

        MStatus status;
        const MFnDependencyNode node(record->GetHostObject(), &status);
        if (!Shown(status)) continue;
        for (const XAnimCurve& curve : list.GetCurves()) KeyCurve(curve, node, cycle.GetFramesPerSecond());
    }
}

}  // namespace YRT::Importer
