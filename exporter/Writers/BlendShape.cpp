#include <maya/MFnBlendShapeDeformer.h>

#include <iostream>

#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/Geometry.h"
#include "exporter/Writers/WeightedDeformers.h"

namespace YRTExport {
namespace {

struct BlendTarget {
    int weightIndex;
    MObject shape;
};

/// Empty, after a warning, when a weight has no usable target.
std::optional<std::vector<BlendTarget>> FindBlendTargets(const MFnBlendShapeDeformer& blendShape,
                                                         const MObject& base, const MIntArray& indices) {
    const std::string name = blendShape.name().asChar();
    const std::string skipping = ". Skipping export of blend shape: " + name + '\n';
    std::vector<BlendTarget> targets;
    for (unsigned i = 0; i < indices.length(); ++i) {
        MObjectArray shapes;
        if (!blendShape.getTargets(base, indices[i], shapes)) {
            std::cerr << "[BIG ERROR] Unable to attach function set to base shape of blend shape deformer"
                      << skipping;
            ShowWarning("[BIG ERROR] Unable to attach to base shape of blend shape deformer" + skipping);
            return {};
        }
        if (shapes.length() == 0) {
            ShowWarning("Blend shape \"" + name + "\" Has no targets!! skipping.\n");
            return {};
        }
        if (!shapes[0].hasFn(MFn::kDagNode)) {
            ShowWarning("[BIG ERROR] Unable to attach function set to blend shape target" + skipping);
            return {};
        }
        targets.push_back({indices[i], shapes[0]});
    }
    return targets;
}

bool IsBaseKindExported(const MObject& base) {
    switch (base.apiType()) {
        case MFn::kNurbsCurve: return gExportOptions->nurbscurve;
        case MFn::kLattice: return gExportOptions->lattice;
        case MFn::kNurbsSurface: return gExportOptions->nurbssurface;
        case MFn::kMesh: return gExportOptions->mesh;
        default: return true;
    }
}

bool WriteBlendTarget(XFStream& stream, const MFnBlendShapeDeformer& blendShape, const BlendTarget& target) {
    stream << '\t' << PartialPath(target.shape);
    if (gExportOptions->version >= 4) {
        MStatus status;
        const float weight = blendShape.weight(target.weightIndex, &status);
        YRT_TRY(status);
        stream << ' ' << GetSceneNodeTable()->GetId(target.shape) << ' ' << weight;
    }
    stream << "\n\t";
    return WritePoints(stream, target.shape);
}

}  // namespace

bool WriteBlendShape(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnBlendShapeDeformer blendShape(node, &status);
    YRT_TRY(status);
    MObjectArray bases;
    YRT_TRY(blendShape.getBaseObjects(bases));
    if (bases.length() == 0) {
        ShowWarning(
            "[BIG ERROR] It appears i am unable to find a base object for your blend shape deformer: " +
            NodeName(node) + "\n            - Are you using a deformer plugin that is not loaded?\n");
        return true;
    }
    const MObject& base = bases[0];
    if (base.isNull()) return true;

    // Removing a target leaves a gap among the indices.
    MIntArray indices;
    YRT_TRY(blendShape.weightIndexList(indices));
    const auto targets = FindBlendTargets(blendShape, base, indices);
    if (!targets || !IsBaseKindExported(base)) return true;

    AddAnimCurveNode(node);
    YRT_TRY(WriteNodeHeader(stream, node, "BLEND_SHAPE"));
    WriteDeformerLines(stream, node, std::array{GetSceneNodeTable()->GetId(base)});
    stream.WriteLine("num_shapes ", targets->size());
    for (const BlendTarget& target : *targets) YRT_TRY(WriteBlendTarget(stream, blendShape, target));
    return WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
