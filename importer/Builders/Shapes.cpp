#include "importer/Builders/Shapes.h"

#include "importer/Builders/Builder.h"
#include "importer/Builders/CustomNodes.h"
#include "importer/Builders/Dynamics.h"
#include "importer/Builders/Instances.h"
#include "importer/Builders/Lattice.h"
#include "importer/Builders/Lights.h"
#include "importer/Builders/Meshes.h"
#include "importer/Builders/Nurbs.h"
#include "importer/Builders/SimpleShapes.h"

namespace YRT::Importer {
namespace {

// By class, so that a row also serves the classes derived from its own.
// clang-format off
constexpr BuilderRow kShapeBuilders[] = {
    Builds<CreateMesh>(),
    Builds<CreatePolygonMesh>(),
    Builds<CreateNurbsCurve>(),
    Builds<CreateBezierCurve>(),
    Builds<CreateNurbsSurface>(),
    Builds<CreateBezierPatch>(),
    Builds<CreateLattice>(),
    Builds<CreateLight>(),
    Builds<CreateCamera>(),
    Builds<CreateLocator>(),
    Builds<CreateVolumeBox>(),
    Builds<CreateVolumeCone>(),
    Builds<CreateVolumeSphere>(),
    Builds<CreateParticleShape>(),
    Builds<CreateCustomShape>(),
};
// clang-format on

MStatus CreateShape(ImportContext& context, XShape& shape) {
    if (shape.HasFn(XFn::kBaseLattice)) return MS::kSuccess;  // it is made with its lattice
    const BuilderRow* const row = FindBuilderByClass(kShapeBuilders, shape);
    if (!row) return MS::kFailure;
    IMPORT_CHECK(row->build(context, shape));
    return Shown(InstanceShape(context, shape));
}

MStatus CreateUnlessLattice(ImportContext& context, XShape& shape) {
    return shape.HasFn(XFn::kLattice) ? MStatus() : CreateShape(context, shape);
}

}  // namespace

MStatus CreateShapes(ImportContext& context) {
    return BuildEach<XShape>(context, CreateUnlessLattice, "Failed to create shape node ");
}

MStatus CreateLattices(ImportContext& context) {
    return BuildEach<XLattice>(context, CreateShape, "Failed to create lattice node ");
}

}  // namespace YRT::Importer
