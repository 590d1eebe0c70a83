// Collecting transforms, constraints and shapes.

#include <maya/MFnDagNode.h>

#include <iostream>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Collect/Steps.h"
#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"

namespace YRTExport {
namespace {

std::vector<MObject> ParentsOf(const MObject& node) {
    const MFnDagNode fn(node);
    std::vector<MObject> parents(fn.parentCount());
    for (unsigned i = 0; i < parents.size(); ++i) parents[i] = fn.parent(i);
    return parents;
}

void AddMaterialsOfGroup(Walk& walk, const MObject& shadingGroup) {
    if (!walk.FirstVisit(AddMaterialsOfGroup, shadingGroup)) return;
    for (const MObject& shader : ConnectedNodes(FindPlug(shadingGroup, "surfaceShader"), kBothWays)) {
        if (IsMaterial(shader)) {
            walk.Then(AddMaterial, shader);
        } else if (!FindNewNodeTypeInfo(shader)) {
            std::cerr << "Unsupported surface shader type : " << shader.apiTypeStr() << '\n';
        }
    }
}

/// A deformer's set leads to the deformer, also where that is not the last of a stack.
void AddSetWithDeformers(Walk& walk, const MObject& set) {
    if (!walk.FirstVisit(AddSetWithDeformers, set)) return;
    AddNamedNode(walk, set);
    for (const MObject& node : ConnectedNodes(set, kBothWays)) QueueDeformer(walk, node);
}

/// For a node that is connected to particles. A set stands for the last node that is connected to it.
void AddIfFieldOrEmitter(Walk& walk, const MObject& node) {
    if (!walk.FirstVisit(AddIfFieldOrEmitter, node)) return;
    MObject driver = node;
    if (node.hasFn(MFn::kSet) && !node.hasFn(MFn::kShadingEngine)) {
        const std::vector<MObject> connected = ConnectedNodes(node, kBothWays);
        if (!connected.empty()) driver = connected.back();
    }
    if (driver.hasFn(MFn::kField) || driver.hasFn(MFn::kEmitter)) walk.Then(AddTransformHierarchy, driver);
}

void QueueNeighbourOfShape(Walk& walk, const MObject& node) {
    if (node.hasFn(MFn::kShadingEngine)) {
        walk.Then(AddMaterialsOfGroup, node);
    } else if (node.hasFn(MFn::kSet)) {
        walk.Then(AddSetWithDeformers, node);
    } else if (!QueueDeformer(walk, node) && FindNewNodeTypeInfo(node, BaseKind::kDeformer)) {
        walk.Then(AddDeformer, node);
    }
}

}  // namespace

void AddTransform(Walk& walk, const MObject& node) {
    if (!node.hasFn(MFn::kTransform) || node.hasFn(MFn::kWorld)) return;
    walk.Table().RecordPose(node);
    walk.Register(NodeFamily::kTransform, node);
}

void AddTransformHierarchy(Walk& walk, const MObject& node) {
    if (!node.hasFn(MFn::kDagNode) || !walk.FirstVisit(AddTransformHierarchy, node)) return;
    AddTransform(walk, node);
    for (const MObject& parent : ParentsOf(node)) walk.Then(AddTransformHierarchy, parent);
}

void AddConstraint(Walk& walk, const MObject& constraint) {
    walk.Then(AddTransformHierarchy, constraint);
    for (const MPlug& target : Elements(FindPlug(constraint, "target"))) {
        walk.Then(AddTransformHierarchy, FirstConnectedNode(ChildNamed(target, "tpm"), kBothWays));
        walk.Then(AddShape, FirstConnectedNode(ChildNamed(target, "tgm"), kBothWays));
    }
}

void AddShapeNode(Walk& walk, const MObject& shape) {
    if (shape.hasFn(MFn::kTransform)) return walk.Then(AddTransformHierarchy, shape);
    if (!shape.hasFn(MFn::kDagNode) || !walk.FirstVisit(AddShapeNode, shape)) return;

    SceneNodeTable& table = walk.Table();
    walk.Register(NodeFamily::kShape, shape);
    const std::string key = table.KeyOf(shape);
    for (const MObject& parent : ParentsOf(shape)) table.AddInstance(FullPath(parent), key);
}

void AddShape(Walk& walk, const MObject& shape) {
    if (!shape.hasFn(MFn::kDagNode) || MFnDagNode(shape).isIntermediateObject()) return;
    if (!walk.FirstVisit(AddShape, shape)) return;

    walk.Then(AddShapeNode, shape);
    walk.Then(AddHistory, shape);
    walk.Then(AddTransformHierarchy, shape);
    const bool takesFields = shape.hasFn(MFn::kParticle) && gExportOptions->field;
    for (const MObject& node : ConnectedNodes(shape, kBothWays)) {
        QueueNeighbourOfShape(walk, node);
        if (takesFields) walk.Then(AddIfFieldOrEmitter, node);
    }
}

}  // namespace YRTExport
