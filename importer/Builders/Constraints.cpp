#include "importer/Builders/Constraints.h"

#include <YRT/Rigging/AimConstraint.h>
#include <YRT/Rigging/NormalConstraint.h>
#include <YRT/Rigging/OrientConstraint.h>
#include <YRT/Rigging/PointConstraint.h>
#include <YRT/Rigging/ScaleConstraint.h>
#include <YRT/Rigging/TangentConstraint.h>
#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Transforms.h"
#include "importer/MelCommand.h"

namespace YRT::Importer {
namespace {

/// Adds flags for a constraint, which must be of the class that the function was made for.
using ConstraintFlags = void (*)(MelCommand&, const XConstraint&);

struct Factor {
    static double internalToUI(double factor) { return factor; }
};

/// Files hold radians and centimetres, and MEL reads the user's units.
template <class Node, class Unit>
void OffsetFlag(MelCommand& command, const XConstraint& constraint) {
    const XVec3& offset = static_cast<const Node&>(constraint).GetOffset();
    command.Flag("-o", Unit::internalToUI(offset.x), Unit::internalToUI(offset.y),
                 Unit::internalToUI(offset.z));
}

template <class Node>
void AimFlags(MelCommand& command, const XConstraint& constraint) {
    const Node& node = static_cast<const Node&>(constraint);
    command.Flag("-aim", node.GetAimVector()).Flag("-u", node.GetUpVector());
}

struct ConstraintCommand {
    XFn::Type type;  ///< the node's very type
    const char* word;
    ConstraintFlags offset, aim;
};

constexpr ConstraintCommand kConstraintCommands[] = {
    {XFn::kAimConstraint, "aimConstraint", OffsetFlag<XAimConstraint, MAngle>, AimFlags<XAimConstraint>},
    {XFn::kGeometryConstraint, "geometryConstraint", nullptr, nullptr},
    {XFn::kNormalConstraint, "normalConstraint", nullptr, AimFlags<XNormalConstraint>},
    {XFn::kOrientConstraint, "orientConstraint", OffsetFlag<XOrientConstraint, MAngle>, nullptr},
    {XFn::kParentConstraint, "parentConstraint", nullptr, nullptr},
    {XFn::kPointConstraint, "pointConstraint", OffsetFlag<XPointConstraint, MDistance>, nullptr},
    {XFn::kScaleConstraint, "scaleConstraint", OffsetFlag<XScaleConstraint, Factor>, nullptr},
    {XFn::kTangentConstraint, "tangentConstraint", nullptr, AimFlags<XTangentConstraint>},
};

struct WeightedTarget {
    MObject node;
    float weight;
};

/// Those of the targets that Maya has.
std::vector<WeightedTarget> FindBuiltTargets(const XConstraint& constraint) {
    std::vector<WeightedTarget> targets;
    for (std::uint32_t i = 0; i < constraint.GetNumTargets(); ++i) {
        const MObject node = GetHostObject(constraint.GetTarget(i));
        if (!node.isNull()) targets.push_back({node, constraint.GetWeight(i)});
    }
    return targets;
}

MStatus RunConstraintCommand(const ConstraintCommand& kind, const XConstraint& constraint,
                             const std::vector<WeightedTarget>& targets, MObject& created) {
    const MString constrained = CommandName(constraint.GetConstrained());
    if (targets.empty() || constrained.length() == 0) return MS::kFailure;

    MelCommand command(kind.word);
    command.Flag("-n", ShortNameFromPath(constraint.GetName()));
    if (kind.offset) kind.offset(command, constraint);
    if (kind.aim) kind.aim(command, constraint);
    for (const WeightedTarget& target : targets) command.Add(CommandName(target.node));

    MString name;
    IMPORT_TRY(command.Add(constrained).Run(name));
    created = FindObjectByName(name);
    return created.isNull() ? MS::kFailure : MS::kSuccess;
}

MStatus SetTargetWeights(const char* word, const MObject& constraint,
                         const std::vector<WeightedTarget>& targets) {
    const MString name = CommandName(constraint);
    for (const auto& [node, weight] : targets)
        IMPORT_CHECK(MelCommand(word).Flag("-e").Flag("-w", weight).Add(CommandName(node)).Add(name).Run());
    return MS::kSuccess;
}

MStatus CreateKnownConstraint(ImportContext& context, const ConstraintCommand& kind,
                              XConstraint& constraint) {
    const std::vector<WeightedTarget> targets = FindBuiltTargets(constraint);
    MyMayaLookup& lookup = MyMayaLookup::Attach(constraint);
    MObject created;
    IMPORT_CHECK(RunConstraintCommand(kind, constraint, targets, created));
    lookup.SetHostObject(created);
    IMPORT_TRY(SetTargetWeights(kind.word, created, targets));
    IMPORT_TRY(ApplyTransformValues(created, constraint));
    CreateChildren(context, constraint);
    return MS::kSuccess;
}

/// One that is below a bone has been built with the hierarchy.
MStatus CreateStandInTransform(ImportContext& context, XConstraint& constraint) {
    if (MyMayaLookup::Find(&constraint)) return MS::kSuccess;
    IMPORT_TRY(CreateJointOrTransform(context, constraint));
    CreateChildren(context, constraint);
    return MS::kSuccess;
}

MStatus CreateConstraint(ImportContext& context, XConstraint& constraint) {
    for (const ConstraintCommand& kind : kConstraintCommands) {
        if (kind.type == constraint.GetApiType()) return CreateKnownConstraint(context, kind, constraint);
    }
    const MStatus status = CreateStandInTransform(context, constraint);
    MGlobal::displayWarning("Unknown constraint type. Creating a transform instead");
    return status;
}

}  // namespace

MStatus CreateConstraints(ImportContext& context) {
    return BuildEach<XConstraint>(context, CreateConstraint, "Failed to create constraint node ");
}

}  // namespace YRT::Importer
