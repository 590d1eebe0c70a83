#include "importer/Builders/ShapingDeformers.h"

#include <YRT/Deformers/NonLinearBend.h>
#include <YRT/Deformers/NonLinearFlare.h>
#include <YRT/Deformers/NonLinearSine.h>
#include <YRT/Deformers/NonLinearSquash.h>
#include <YRT/Deformers/NonLinearTwist.h>
#include <YRT/Deformers/NonLinearWave.h>
#include <maya/MAngle.h>
#include <maya/MDagPath.h>
#include <maya/MDistance.h>
#include <maya/MFnWireDeformer.h>
#include <maya/MSelectionList.h>

#include <algorithm>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Deformers.h"
#include "importer/Console.h"
#include "importer/HostGraph.h"
#include "importer/MelCommand.h"

namespace YRT::Importer {
namespace {

/// A flag of the "nonLinear" command, and its value in the user's units.
struct NonLinearFlag {
    const char* flag;
    double (*get)(const XNonLinearDeformer&);
};

template <class Kind>
double NumberOfKind(const XNonLinearDeformer& deformer, float (Kind::*getter)() const) {
    return (static_cast<const Kind&>(deformer).*getter)();
}
template <auto Getter>
double AsNumber(const XNonLinearDeformer& deformer) {
    return NumberOfKind(deformer, Getter);
}
template <auto Getter>
double AsAngle(const XNonLinearDeformer& deformer) {
    return MAngle::internalToUI(NumberOfKind(deformer, Getter));
}

constexpr NonLinearFlag kBendFlags[] = {
    {"-highBound", AsNumber<&XNonLinearBend::GetHighBound>},
    {"-lowBound", AsNumber<&XNonLinearBend::GetLowBound>},
    {"-curvature", AsAngle<&XNonLinearBend::GetCurvature>},
};
constexpr NonLinearFlag kFlareFlags[] = {
    {"-highBound", AsNumber<&XNonLinearFlare::GetHighBound>},
    {"-lowBound", AsNumber<&XNonLinearFlare::GetLowBound>},
    {"-startFlareX", AsNumber<&XNonLinearFlare::GetStartFlareX>},
    {"-startFlareZ", AsNumber<&XNonLinearFlare::GetStartFlareZ>},
    {"-endFlareX", AsNumber<&XNonLinearFlare::GetEndFlareX>},
    {"-endFlareZ", AsNumber<&XNonLinearFlare::GetEndFlareZ>},
    {"-curve", AsNumber<&XNonLinearFlare::GetCurve>},
};
constexpr NonLinearFlag kSineFlags[] = {
    {"-highBound", AsNumber<&XNonLinearSine::GetHighBound>},
    {"-lowBound", AsNumber<&XNonLinearSine::GetLowBound>},
    {"-amplitude", AsNumber<&XNonLinearSine::GetAmplitude>},
    {"-wavelength", AsNumber<&XNonLinearSine::GetWavelength>},
    {"-dropoff", AsNumber<&XNonLinearSine::GetDropoff>},
    {"-offset", AsNumber<&XNonLinearSine::GetOffset>},
};
// "expand" keeps Maya's default.
constexpr NonLinearFlag kSquashFlags[] = {
    {"-highBound", AsNumber<&XNonLinearSquash::GetHighBound>},
    {"-lowBound", AsNumber<&XNonLinearSquash::GetLowBound>},
    {"-startSmoothness", AsNumber<&XNonLinearSquash::GetStartSmoothness>},
    {"-endSmoothness", AsNumber<&XNonLinearSquash::GetEndSmoothness>},
    {"-maxExpandPos", AsNumber<&XNonLinearSquash::GetMaxExpandPos>},
    {"-factor", AsNumber<&XNonLinearSquash::GetFactor>},
};
constexpr NonLinearFlag kTwistFlags[] = {
    {"-highBound", AsNumber<&XNonLinearTwist::GetHighBound>},
    {"-lowBound", AsNumber<&XNonLinearTwist::GetLowBound>},
    {"-startAngle", AsAngle<&XNonLinearTwist::GetStartAngle>},
    {"-endAngle", AsAngle<&XNonLinearTwist::GetEndAngle>},
};
constexpr NonLinearFlag kWaveFlags[] = {
    {"-maxRadius", AsNumber<&XNonLinearWave::GetMaxRadius>},
    {"-minRadius", AsNumber<&XNonLinearWave::GetMinRadius>},
    {"-amplitude", AsNumber<&XNonLinearWave::GetAmplitude>},
    {"-wavelength", AsNumber<&XNonLinearWave::GetWavelength>},
    {"-dropoff", AsNumber<&XNonLinearWave::GetDropoff>},
    {"-dropoffPosition", AsNumber<&XNonLinearWave::GetDropoffPosition>},
    {"-offset", AsNumber<&XNonLinearWave::GetOffset>},
};

struct NonLinearRow {
    XFn::Type type;
    const char* word;
    std::span<const NonLinearFlag> flags;
};

constexpr NonLinearRow kNonLinearRows[] = {
    {XFn::kNonLinearBend, "bend", kBendFlags},    {XFn::kNonLinearFlare, "flare", kFlareFlags},
    {XFn::kNonLinearSine, "sine", kSineFlags},    {XFn::kNonLinearSquash, "squash", kSquashFlags},
    {XFn::kNonLinearTwist, "twist", kTwistFlags}, {XFn::kNonLinearWave, "wave", kWaveFlags},
};

constexpr const char* kSculptModeWords[] = {"flip", "project", "stretch"};
constexpr const char* kInsideModeWords[] = {"ring", "even"};

/// A value that has no word is left to Maya's default.
void AddWordFlag(MelCommand& command, const char* flag, std::span<const char* const> words,
                 std::uint32_t value) {
    if (value < words.size()) command.Flag(flag, words[value]);
}

MStatus SelectShapes(const std::vector<MObject>& shapes) {
    MSelectionList selection;
    for (const MObject& shape : shapes) {
        MDagPath path;
        IMPORT_CHECK(MFnDagNode(shape).getPath(path));
        IMPORT_CHECK(selection.add(path, MObject::kNullObj, false));
    }
    return Shown(MGlobal::setActiveSelectionList(selection, MGlobal::kReplaceList));
}

/// The geometry in the scene that a command-made deformer is to act on. Given none, such a command would take
/// whatever is selected, so the deformer is not made.
MStatus FindAffected(const XDeformer& deformer, std::vector<MObject>& shapes) {
    shapes = AffectedHostObjects(deformer);
    if (!shapes.empty()) return MS::kSuccess;
    ShowError(MString("Expected geometry in the scene for deformer ") + deformer.GetName());
    return MS::kFailure;
}

/// `create` acts on the selection, and `edit` then names the same geometry.
MStatus CreateOnAffected(const XDeformer& deformer, const MelCommand& create, MelCommand edit) {
    std::vector<MObject> shapes;
    IMPORT_TRY(FindAffected(deformer, shapes));
    IMPORT_TRY(SelectShapes(shapes));
    MString made;
    IMPORT_CHECK(create.Run(made));
    for (const MObject& shape : shapes) edit.Flag("-g", CommandName(shape));
    return Shown(edit.Add(made).Run());
}

}  // namespace

/// A jiggle reacts to motion only while the scene's time drives it. Maya's reference does not say that the
/// command connects it, so it is connected here when nothing drives it yet.
MStatus FollowSceneTime(const MObject& jiggle) {
    MPlug currentTime, outTime;
    IMPORT_CHECK(FindPlug(jiggle, "currentTime", currentTime));
    if (!SourceOf(currentTime).isNull()) return MS::kSuccess;
    IMPORT_CHECK(FindPlug(FindObjectByName("time1"), "outTime", outTime));
    return Shown(Connect(outTime, currentTime));
}

MStatus CreateJiggle(ImportContext&, XJiggleDeformer& jiggle) {
    std::vector<MObject> shapes;
    IMPORT_TRY(FindAffected(jiggle, shapes));
    MelCommand command("deformer -type jiggle");
    command.Flag("-n", ShortNameFromPath(jiggle.GetName()));
    for (const MObject& shape : shapes) command.Add(CommandName(shape));
    MString made;
    IMPORT_CHECK(command.Run(made));
    IMPORT_CHECK(MGlobal::selectByName(made, MGlobal::kReplaceList));
    return FollowSceneTime(FindObjectByName(made));
}

MStatus CreateNonLinear(ImportContext&, XNonLinearDeformer& deformer) {
    const auto* row = std::find_if(std::begin(kNonLinearRows), std::end(kNonLinearRows),
                                   [&](const NonLinearRow& each) { return deformer.HasFn(each.type); });
    if (row == std::end(kNonLinearRows)) return MS::kFailure;
    MelCommand create("nonLinear -type");
    create.Syntax(row->word).Flag("-n", ShortNameFromPath(deformer.GetName()));
    for (const NonLinearFlag& flag : row->flags) create.Flag(flag.flag, flag.get(deformer));
    return CreateOnAffected(deformer, create, MelCommand("nonLinear -e"));
}

MStatus CreateSculpt(ImportContext&, XSculptDeformer& sculpt) {
    MelCommand create("sculpt");
    create.Flag("-n", ShortNameFromPath(sculpt.GetName()));
    AddWordFlag(create, "-mode", kSculptModeWords, sculpt.GetMode());
    AddWordFlag(create, "-im", kInsideModeWords, sculpt.GetInsideMode());
    create.Flag("-maxDisplacement", MDistance::internalToUI(sculpt.GetMaximumDisplacement()))
        .Flag("-dropoffType", sculpt.GetDropoffType() == 0 ? "none" : "linear")
        .Flag("-dropoffDistance", MDistance::internalToUI(sculpt.GetDropoffDistance()));
    return CreateOnAffected(sculpt, create, MelCommand("sculpt -e"));
}

MStatus CreateWire(ImportContext&, XWireDeformer& wire) {
    MStatus status;
    MFnWireDeformer fn;
    fn.create(&status);
    IMPORT_CHECK(status);
    for (const MObject& shape : AffectedHostObjects(wire)) IMPORT_CHECK(fn.addGeometry(shape));

    unsigned added = 0;
    for (std::uint32_t i = 0; i < wire.GetNumWires(); ++i) {
        const MObject curve = GetHostObject(wire.GetWire(i));
        if (curve.isNull()) continue;
        IMPORT_CHECK(fn.addWire(curve));
        IMPORT_CHECK(fn.setWireDropOffDistance(added, wire.GetWireDropoffDistance(i)));
        IMPORT_CHECK(fn.setWireScale(added, wire.GetWireScale(i)));
        ++added;
    }
    IMPORT_CHECK(fn.setRotation(wire.GetRotation()));
    IMPORT_CHECK(fn.setLocalIntensity(wire.GetLocalIntensity()));
    return Shown(fn.setCrossingEffect(wire.GetCrossingEffect()));
}

MStatus CreateWrap(ImportContext&, XWrapDeformer&) { return MS::kFailure; }

}  // namespace YRT::Importer
