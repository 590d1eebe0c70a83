#include "exporter/Writers/Constraints.h"

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/ExportScale.h"
#include "exporter/Writers/Transforms.h"

namespace YRTExport {
namespace {

constexpr AttrLine kAimLines[] = {
    {"aim_vector", "a", LineKind::kFloat3, ScaleBy::kNothing, {1, 0, 0}},
    {"up_vector", "u", LineKind::kFloat3, ScaleBy::kNothing, {0, 1, 0}},
};
// Only the offset of a position is a length. The others are angles or factors.
constexpr AttrLine kLengthOffsetLines[] = {{"offset", "o", LineKind::kFloat3, ScaleBy::kEachAxis}};
constexpr AttrLine kPlainOffsetLines[] = {{"offset", "o", LineKind::kFloat3}};

struct ConstraintChunk {
    MFn::Type kind;  ///< the node's exact API type
    const char* name;
    std::span<const AttrLine> aim, offset;
};

constexpr ConstraintChunk kConstraintChunks[] = {
    {MFn::kAimConstraint, "AIM_CONSTRAINT", kAimLines, kPlainOffsetLines},
    {MFn::kGeometryConstraint, "GEOMETRY_CONSTRAINT", {}, {}},
    {MFn::kNormalConstraint, "NORMAL_CONSTRAINT", kAimLines, {}},
    {MFn::kOrientConstraint, "ORIENT_CONSTRAINT", {}, kPlainOffsetLines},
    {MFn::kParentConstraint, "PARENT_CONSTRAINT", {}, {}},
    {MFn::kPointConstraint, "POINT_CONSTRAINT", {}, kLengthOffsetLines},
    {MFn::kScaleConstraint, "SCALE_CONSTRAINT", {}, kPlainOffsetLines},
    {MFn::kTangentConstraint, "TANGENT_CONSTRAINT", kAimLines, {}},
};

void WarnOfIdleConstraint(const MObject& node) {
    const std::string name = '"' + NodeName(node) + '"';
    ShowWarning(
        "the constraint node " + name +
        " does not affect any transforms. You might want to take a closer look at it!\n\tTo inspect "
        "the node, run the following mel command and take a look in the hypergraph\n\n\t\tselect -r " +
        name + "\n\n");
}

/// What all kinds have: the transform, the constrained node and the targets.
bool WriteConstraintCommon(XFStream& stream, const MObject& node) {
    YRT_TRY(WriteTransformBody(stream, node));
    const SceneNodeTable& table = *GetSceneNodeTable();

    const MObject constrained =
        FirstConnectedNode(FindPlug(node, "constraintParentInverseMatrix"), kBothWays);
    if (constrained.isNull()) WarnOfIdleConstraint(node);
    stream.WriteInt("affected", table.GetId(constrained));

    const std::vector<ConstraintTarget> targets = GetConstraintTargets(node);
    stream.WriteLine("num_targets ", targets.size());
    for (const ConstraintTarget& target : targets) {
        float weight = 0;
        YRT_TRY(GetValue(ChildNamed(target.element, "tw"), weight));
        // The second word is what Maya calls the weight on the constraint.
        stream.WriteLine('\t', table.GetId(target.node), ' ', NodeName(target.node), 'W',
                         target.element.logicalIndex(), ' ', weight);
    }
    return true;
}

bool WriteConstraintChunk(XFStream& stream, const MObject& node, const ConstraintChunk& chunk) {
    YRT_TRY(WriteNodeHeader(stream, node, chunk.name));
    YRT_TRY(WriteConstraintCommon(stream, node));
    WriteAttrLines(stream, node, chunk.aim);
    WriteAttrLines(stream, node, chunk.offset, GetExportScale(node));
    return WriteNodeFooter(stream, node);
}

}  // namespace

std::vector<ConstraintTarget> GetConstraintTargets(const MObject& constraint) {
    std::vector<ConstraintTarget> targets;
    for (const MPlug& element : Elements(FindPlug(constraint, "target"))) {
        MObject node = FirstConnectedNode(ChildNamed(element, "tpm"), kBothWays);
        if (node.isNull()) node = FirstConnectedNode(ChildNamed(element, "tgm"), kBothWays);
        if (node.hasFn(MFn::kDagNode)) targets.push_back({element, node});
    }
    return targets;
}

bool WriteConstraint(XFStream& stream, const MObject& node) {
    for (const ConstraintChunk& chunk : kConstraintChunks) {
        if (chunk.kind == node.apiType()) return WriteConstraintChunk(stream, node, chunk);
    }
    ShowWarning("The constraint " + PartialPath(node) +
                " is of an unknown kind and is written as a transform");
    return WriteTransformChunk(stream, node, "BONE");
}

}  // namespace YRTExport
