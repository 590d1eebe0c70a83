#include "importer/Builders/Deformers.h"

#include <algorithm>
#include <unordered_map>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Lattice.h"
#include "importer/Builders/ShapingDeformers.h"

namespace YRT::Importer {
namespace {

/// When a builder runs. One that deforms all its affected geometry at once must not run for each queue.
enum class DeformerTurn { kOnce, kEachQueue, kAfterSkin };

struct DeformerRow {
    BuilderRow builder;
    const char* failure;
    DeformerTurn turn = DeformerTurn::kOnce;
};

// Blend shapes and skins are made for one geometry, and so have no row. Clusters are not rebuilt.
constexpr DeformerRow kDeformerBuilders[] = {
    {Builds<CreateJiggle>(), "Failed to create jiggle deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearBend), "Failed to create non-linear-bend deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearFlare), "Failed to create non-linear-flare deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearSine), "Failed to create non-linear-sine deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearSquash), "Failed to create non-linear-squash deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearTwist), "Failed to create non-linear-twist deformer: "},
    {Builds<CreateNonLinear>(XFn::kNonLinearWave), "Failed to create non-linear-wave deformer: "},
    {Builds<CreateWire>(), "Failed to create wire deformer: "},
    {Builds<CreateWrap>(), "Failed to create wrap deformer: ", DeformerTurn::kEachQueue},
    {Builds<CreateSculpt>(), "Failed to create sculpt deformer: "},
    {Builds<CreateFFD>(), "Failed to generate the FFD: ", DeformerTurn::kAfterSkin},
};

const DeformerRow* FindDeformerRow(const XBase& deformer) {
    for (const DeformerRow& row : kDeformerBuilders) {
        if (row.builder.type == deformer.GetApiType()) return &row;
    }
    return nullptr;
}

bool HasSkinOrJointCluster(const XNodeList& queue) {
    return std::any_of(queue.begin(), queue.end(), [](const XBase* deformer) {
        return deformer->HasFn(XFn::kSkinCluster) || deformer->HasFn(XFn::kJointCluster);
    });
}

/// What each deformer that is built once has answered.
using BuiltDeformers = std::unordered_map<const XBase*, MStatus>;

/// Each failure is a warning, and the result is that of the last builder that ran. One that ran for an
/// earlier geometry has deformed this one too, and answers again as it did then.
MStatus CreateDeformers(ImportContext& context, const XGeometry& geometry, BuiltDeformers& built) {
    MStatus last;
    const auto note = [&](const MStatus& status, const char* failure) {
        last = status;
        if (status.error()) MGlobal::displayWarning(failure + status.errorString());
    };
    const auto buildByRow = [&](XBase& deformer, bool afterSkin) {
        const DeformerRow* const row = FindDeformerRow(deformer);
        if (!row || (row->turn == DeformerTurn::kAfterSkin) != afterSkin) return;
        if (row->turn == DeformerTurn::kEachQueue)
            return note(row->builder.build(context, deformer), row->failure);
        const auto [answer, isFirst] = built.try_emplace(&deformer);
        if (!isFirst) {
            last = answer->second;
            return;
        }
        answer->second = row->builder.build(context, deformer);
        note(answer->second, row->failure);
    };

    XNodeList queue;
    geometry.GetDeformerQueue(queue);
    for (XBase* deformer : queue) {
        if (auto* const blendShape = NodeCast<XBlendShape>(deformer)) {
            note(CreateBlendShape(geometry, *blendShape), "Failed to create blendshape: ");
        } else {
            buildByRow(*deformer, false);
        }
    }
    if (HasSkinOrJointCluster(queue)) note(CreateSkinCluster(geometry), "Failed to generate skin cluster: ");
    for (XBase* deformer : queue) buildByRow(*deformer, true);
    return last;
}

}  // namespace

std::vector<MObject> AffectedHostObjects(const XDeformer& deformer) {
    std::vector<MObject> shapes;
    for (std::uint32_t i = 0; i < deformer.GetNumAffected(); ++i) {
        const MObject shape = GetHostObject(NodeCast<XGeometry>(deformer.GetAffected(i)));
        if (!shape.isNull()) shapes.push_back(shape);
    }
    return shapes;
}

MStatus CreateAllDeformers(ImportContext& context) {
    BuiltDeformers built;
    for (const XGeometry* geometry : OrderDeformedGeometry(context.List<XGeometry>())) {
        if (Shown(CreateDeformers(context, *geometry, built)).error())
            WarnAbout("Failed to create shape node ", *geometry);
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
