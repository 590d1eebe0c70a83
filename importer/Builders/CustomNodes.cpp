#include "importer/Builders/CustomNodes.h"

#include "importer/Builders/Builder.h"

namespace YRT::Importer {
namespace {

MString DeclaredTypeOf(const XBase& node) {
    const XNewNodeType* const definition = node.GetDefinition();
    return definition ? definition->GetTypeName() : "";
}

MStatus CreateCustomNode(ImportContext&, PxNode& node) {
    MStatus status;
    const MObject created = MFnDependencyNode().create(DeclaredTypeOf(node), node.GetName(), &status);
    if (status) MyMayaLookup::Attach(node).SetHostObject(created);
    return status;
}

}  // namespace

MStatus CreateCustomNodes(ImportContext& context) {
    return BuildEach<PxNode>(context, CreateCustomNode, "Failed to create custom node ");
}

MStatus CreateCustomShape(ImportContext&, PxShapeNode& shape) {
    MObject parent;
    IMPORT_TRY(FindShapeParent(shape, parent));
    MyMayaLookup::Attach(shape);

    const MString name = ShortNameFromPath(shape.GetName());
    MStatus status;
    MFnDagNode fn;
    MObject created = fn.create(DeclaredTypeOf(shape), name, parent, &status);
    if (!status) created = fn.create("locator", name, parent, &status);
    IMPORT_TRY(status);
    return RecordNode(shape, fn, created, status);
}

}  // namespace YRT::Importer
