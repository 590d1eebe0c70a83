#include "exporter/Writers/Lattices.h"

#include <maya/MFnLattice.h>
#include <maya/MFnLatticeDeformer.h>

#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/ExportScale.h"
#include "exporter/Writers/Geometry.h"

namespace YRTExport {

bool WriteLattice(XFStream& stream, const MObject& node) {
    MFnLattice lattice(node);
    AddAnimCurveNode(node);
    if (lattice.isIntermediateObject()) return true;
    unsigned s = 0, t = 0, u = 0;
    YRT_TRY(lattice.getDivisions(s, t, u));

    YRT_TRY(WriteGeometryHead(stream, node, "LATTICE"));
    stream.WriteLine("divisions_s ", s);
    stream.WriteLine("divisions_t ", t);
    stream.WriteLine("divisions_u ", u);
    return WriteNodeFooter(stream, node);
}

bool WriteBaseLattice(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnDagNode base(node, &status);
    YRT_TRY(status);
    if (base.isIntermediateObject()) return true;

    YRT_TRY(WriteNodeHeader(stream, node, "BASE_LATTICE"));
    if (gExportOptions->version >= 4) {
        // In Maya it is a unit cube, which has its size from its transform.
        const MFloatVector size = GetExportScale(node);
        stream.WriteFloat("x_size", size.x);
        stream.WriteFloat("y_size", size.y);
        stream.WriteFloat("z_size", size.z);
    }
    return WriteNodeFooter(stream, node);
}

bool WriteFfd(XFStream& stream, const MObject& node) {
    MStatus status;
    MFnLatticeDeformer ffd(node, &status);
    YRT_TRY(status);
    MObjectArray shapes;
    YRT_TRY(ffd.getAffectedGeometry(shapes));
    const MObject base = ffd.baseLattice(&status);
    YRT_TRY(status);
    const MObject deformed = ffd.deformLattice(&status);
    YRT_TRY(status);
    const std::vector<int> affected = IdsOfCollected(shapes);
    if (affected.empty()) return true;

    YRT_TRY(WriteNodeHeader(stream, node, "FFD"));
    WriteDeformerLines(stream, node, affected);
    stream.WriteInt("base", GetSceneNodeTable()->GetId(base));
    stream.WriteInt("deformed", GetSceneNodeTable()->GetId(deformed));
    return WriteNodeFooter(stream, node);
}

}  // namespace YRTExport
