#include "importer/Builders/Lattice.h"

#include <YRT/Core/Instance.h>
#include <YRT/Deformers/BaseLattice.h>
#include <YRT/Rigging/Bone.h>
#include <maya/MDagModifier.h>
#include <maya/MFnLatticeDeformer.h>
#include <maya/MItGeometry.h>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Deformers.h"
#include "importer/Console.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

void BindAffected(const XFFD& ffd, MFnLatticeDeformer& deformer) {
    for (const MObject& geometry : AffectedHostObjects(ffd)) deformer.addGeometry(geometry);
}

/// Lattices get their whole name, bars included.
MStatus RecordLatticeShape(XShape& shape, const MObject& object, const MStatus& status) {
    MFnDependencyNode fn;
    IMPORT_TRY(RecordNode(shape, fn, object, status));
    return Rename(fn, shape.GetName());
}

/// The transform that Maya made for the shape goes, unless it would take the shape with it.
MStatus MoveToInstances(const XShape& shape, std::span<XInstance* const> instances) {
    MObject object = GetHostObject(&shape);
    const MFnDagNode fn(object);
    const MObject firstHome = fn.parent(0);
    for (const XInstance* instance : instances)
        MFnDagNode(GetHostObject(instance->GetParent())).addChild(object, MFnDagNode::kNextPos, true);
    if (fn.parentCount() < 2) return MS::kSuccess;

    MDagModifier modifier;
    IMPORT_CHECK(modifier.deleteNode(firstHome));
    return Shown(modifier.doIt());
}

MStatus SetLatticePoints(const XLattice& lattice) {
    MObject shape = GetHostObject(&lattice);
    MStatus status;
    MItGeometry points(shape, &status);
    IMPORT_CHECK(status);
    for (const XVec3& point : lattice.GetPoints()) {
        if (points.isDone()) break;
        points.setPosition(ToPoint(point), MSpace::kObject);
        points.next();
    }
    return MS::kSuccess;
}

/// Makes the three Maya nodes.
MStatus CreateFfdNodes(XLattice& lattice, XBaseLattice& base, XFFD& ffd) {
    std::uint32_t s = 0, t = 0, u = 0;
    lattice.GetDivisions(s, t, u);
    MStatus status;
    MFnLatticeDeformer deformer;
    const MObject made = deformer.create(s, t, u, &status);
    IMPORT_TRY(RecordNode(ffd, deformer, made, status));
    BindAffected(ffd, deformer);
    IMPORT_CHECK(deformer.resetLattice(true));

    const MObject latticeShape = deformer.deformLattice(&status);
    IMPORT_TRY(RecordLatticeShape(lattice, latticeShape, status));
    const MObject baseShape = deformer.baseLattice(&status);
    return RecordLatticeShape(base, baseShape, status);
}

}  // namespace

MStatus CreateLattice(ImportContext&, XLattice& lattice) {
    XInstanceList instances, baseInstances;
    if (!lattice.GetObjectInstances(instances)) return MS::kFailure;
    XBaseLattice* const base = lattice.GetBaseLattice();
    XFFD* const ffd = lattice.GetFFD();
    if (!ffd || !base) {
        ShowError(MString("Expected an FFD and a base lattice for ") + lattice.GetName());
        return MS::kFailure;
    }
    IMPORT_TRY(CreateFfdNodes(lattice, *base, *ffd));

    base->GetObjectInstances(baseInstances);
    IMPORT_TRY(MoveToInstances(*base, {baseInstances.data(), baseInstances.size()}));
    // Its later instances are added as those of any shape are.
    IMPORT_TRY(MoveToInstances(lattice, {instances.data(), 1}));
    return SetLatticePoints(lattice);
}

MStatus CreateFFD(ImportContext&, XFFD& ffd) {
    if (MFnLatticeDeformer deformer; deformer.setObject(GetHostObject(&ffd))) BindAffected(ffd, deformer);
    return MS::kSuccess;
}

}  // namespace YRT::Importer
