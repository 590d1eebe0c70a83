// Where a collection starts: the whole scene, or chosen nodes.

#include <algorithm>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Collect/Steps.h"
#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

void AddIkChain(Walk& walk, const MObject& handle) {
    walk.Table().GetOrMakeUpIdentity(PartialPath(handle) + "Chain");
}

void AddIkHandle(Walk& walk, const MObject& handle) {
    walk.Then(AddTransformHierarchy, handle);
    walk.Then(AddIkChain, handle);
}

void AddCamera(Walk& walk, const MObject& camera) {
    if (!ReadValue<bool>(camera, "orthographic").value_or(false)) walk.Then(AddShape, camera);
}

void AddParticles(Walk& walk, const MObject& particles) {
    walk.Then(AddShape, particles);
    for (const MObject& source : ConnectedNodes(particles, kSources)) {
        if (source.hasFn(MFn::kField)) walk.Then(AddTransformHierarchy, source);
    }
}

/// Declared materials, deformers and shaders come in only through what uses them.
void AddIfDeclared(Walk& walk, const MObject& node) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node);
    if (!type) return;
    walk.Table().usedNewNodeTypes.insert(type);
    if (type->GetBase() == BaseKind::kShape) walk.Then(AddShape, node);
    if (type->GetBase() == BaseKind::kNone) walk.Then(AddNamedNode, node);
}

/// What the scene walk does with nodes of exactly these kinds, if the option is on.
struct SceneRow {
    bool ExportOptions::*option;
    Walk::Step step;
    MFn::Type kinds[10];  ///< the unused ones are `kInvalid`, which no node is
};

constexpr SceneRow kSceneRows[] = {
    {&ExportOptions::volumes,
     AddShape,
     {MFn::kCone, MFn::kRenderCone, MFn::kSphere, MFn::kRenderSphere, MFn::kBox, MFn::kRenderBox}},
    {&ExportOptions::constraints,
     AddConstraint,
     {MFn::kAimConstraint, MFn::kGeometryConstraint, MFn::kNormalConstraint, MFn::kOrientConstraint,
      MFn::kPointConstraint, MFn::kParentConstraint, MFn::kScaleConstraint, MFn::kTangentConstraint,
      MFn::kConstraint}},
    {&ExportOptions::ik, AddIkHandle, {MFn::kIkHandle}},
    {&ExportOptions::lattice, AddShape, {MFn::kBaseLattice, MFn::kLattice}},
    {&ExportOptions::camera, AddCamera, {MFn::kCamera}},
    {&ExportOptions::field,
     AddTransformHierarchy,
     {MFn::kEmitter, MFn::kAir, MFn::kDrag, MFn::kGravity, MFn::kNewton, MFn::kRadial, MFn::kTurbulence,
      MFn::kUniform, MFn::kVortex, MFn::kVolumeAxis}},
    {&ExportOptions::nurbscurve, AddShape, {MFn::kNurbsCurve}},
    {&ExportOptions::locator, AddShape, {MFn::kLocator}},
    {&ExportOptions::nurbssurface, AddShape, {MFn::kNurbsSurface}},
    {&ExportOptions::mesh, AddShape, {MFn::kMesh}},
    {&ExportOptions::light,
     AddShape,
     {MFn::kLight, MFn::kAmbientLight, MFn::kAreaLight, MFn::kDirectionalLight, MFn::kPointLight,
      MFn::kSpotLight, MFn::kVolumeLight}},
    {&ExportOptions::particles, AddParticles, {MFn::kParticle}},
    {&ExportOptions::sets, AddNamedNode, {MFn::kSet}},
    {&ExportOptions::layers, AddNamedNode, {MFn::kDisplayLayer}},
    {&ExportOptions::rlayers, AddNamedNode, {MFn::kRenderLayer}},
};

void AddSceneNode(Walk& walk, const MObject& node) {
    const MFn::Type kind = node.apiType();
    for (const SceneRow& row : kSceneRows) {
        if (std::find(std::begin(row.kinds), std::end(row.kinds), kind) == std::end(row.kinds)) continue;
        if (gExportOptions->*row.option) walk.Then(row.step, node);
        return;
    }
    AddIfDeclared(walk, node);
}

Walk::Step StepForChosenNode(const MObject& node) {
    if (IsMaterial(node)) return AddMaterial;
    if (node.hasFn(MFn::kConstraint)) return AddConstraint;
    if (node.hasFn(MFn::kTransform)) return AddTransform;
    if (node.hasFn(MFn::kDagNode)) return AddShape;
    if (node.hasFn(MFn::kFileTexture)) return AddFileTexture;
    if (node.hasFn(MFn::kBump)) return AddTextureNode;
    if (node.hasFn(MFn::kGeometryFilt)) return AddDeformer;
    return AddNamedNode;
}

}  // namespace

void AddNamedNode(Walk& walk, const MObject& node) { walk.Table().GetOrAssignId(node); }

void SceneNodeTable::CollectScene() {
    Reset();
    Walk walk(*this);
    if (!gExportOptions->selective) {
        for (const MObject& transform : SceneNodes(MFn::kTransform)) {
            if (!IsViewportTransform(transform)) walk.Run(AddTransform, transform);
        }
    }
    for (const MObject& node : SceneNodes()) walk.Run(AddSceneNode, node);
}

void SceneNodeTable::AddNodes(const std::vector<MObject>& nodes) {
    Walk walk(*this);
    for (const MObject& node : nodes) walk.Run(StepForChosenNode(node), node);
}

}  // namespace YRTExport
