#include "importer/Driver.h"

#include <YRT/Deformers/JointCluster.h>
#include <YRT/Deformers/SkinCluster.h>

#include "importer/Animation/Animation.h"
#include "importer/Attributes/ExtraAttributes.h"
#include "importer/Builders/Collections.h"
#include "importer/Builders/Constraints.h"
#include "importer/Builders/CustomNodes.h"
#include "importer/Builders/Deformers.h"
#include "importer/Builders/Dynamics.h"
#include "importer/Builders/Materials.h"
#include "importer/Builders/Shapes.h"
#include "importer/Builders/Textures.h"
#include "importer/Builders/Transforms.h"
#include "importer/Context.h"
#include "importer/LoadReport.h"
#include "importer/MelCommand.h"
#include "importer/Status.h"

namespace YRT::Importer {
namespace {

MStatus CollectInfluences(ImportContext& context) {
    for (const XSkinCluster* skin : context.List<XSkinCluster>()) {
        for (std::uint32_t i = 0; i < skin->GetNumInfluences(); ++i)
            context.AddInfluence(skin->GetInfluence(i));
    }
    for (const XJointCluster* cluster : context.List<XJointCluster>())
        context.AddInfluence(cluster->GetInfluenceJoint());
    return MS::kSuccess;
}

MStatus RunPostProcess(ImportContext& context) { return context.RunPostProcess(); }

MStatus EnableUndo(ImportContext&) { return MelCommand("undoInfo -state on").Run(); }

using ImportStep = MStatus (*)(ImportContext&);

// clang-format off
constexpr ImportStep kImportSteps[] = {
    CollectInfluences,
    CreateTextures,
    CreateMaterials,
    CreateTransforms,
    CreateShapes,
    CreateLattices,
    CreateAllDeformers,
    ConnectParticleSystems,
    CreateConstraints,
    CreateCustomNodes,
    CreateDisplayLayers,
    CreateRenderLayers,
    CreateObjectSets,
    ConnectPlacement3D,
    ImportAnimation,
    ImportExtraAttributes,
    RunPostProcess,
    EnableUndo,
};
// clang-format on

}  // namespace

MStatus ImportFile(const MString& path) {
    ImportContext context;
    {
        LoadReport report;
        if (const int result = context.GetModel().Load(path.asChar(), true); result != kSuccess) {
            report.ShowFailure(result);
            return MS::kFailure;
        }
        report.ShowErrors();
    }
    for (const ImportStep step : kImportSteps) IMPORT_CHECK(step(context));
    return MS::kSuccess;
}

}  // namespace YRT::Importer
