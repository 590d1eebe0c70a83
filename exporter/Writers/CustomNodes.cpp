#include "exporter/Writers/CustomNodes.h"

#include <maya/MItGeometry.h>
#include <maya/MPointArray.h>

#include "exporter/Writers/Deformer.h"

namespace YRTExport {
namespace {

bool WriteIfDeclared(XFStream& stream, const MObject& node, BaseKind base) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, base);
    return !type || WriteEmptyChunk(stream, node, type->GetHeader());
}

/// The geometry of the export that the node feeds, once for each connection.
std::vector<int> FedGeometryIds(const MObject& node) {
    std::vector<int> ids;
    for (const MObject& fed : ConnectedNodes(node, kDestinations)) {
        const MFn::Type kind = fed.apiType();
        const bool isGeometry = kind == MFn::kNurbsCurve || kind == MFn::kLattice ||
                                kind == MFn::kNurbsSurface || kind == MFn::kMesh || kind == MFn::kParticle;
        if (const int id = isGeometry ? GetSceneNodeTable()->GetId(fed) : 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

bool WriteCustomTexture(XFStream& stream, const MObject& node) {
    return WriteIfDeclared(stream, node, BaseKind::kShape);
}

bool WriteCustomShape(XFStream& stream, const MObject& node) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, BaseKind::kShape);
    if (!type) return true;

    MPointArray points;
    MStatus hasPoints;
    MObject shape = node;
    MItGeometry geometry(shape, &hasPoints);
    if (hasPoints) YRT_TRY(geometry.allPositions(points));

    // Unlike those of other shapes, these points have never had the export scale.
    YRT_TRY(WriteNodeHeader(stream, node, type->GetHeader()));
    stream.WriteInt("points", static_cast<int>(points.length()));
    for (unsigned i = 0; i < points.length(); ++i) stream.WritePointItem(points[i]);
    if (gExportOptions->version >= 4) {
        stream.WriteInt("deformer_queue", 0);
        stream.WriteInt("intermediate_object", 0);
    }
    return WriteNodeFooter(stream, node);
}

bool WriteCustomDeformer(XFStream& stream, const MObject& node) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, BaseKind::kDeformer);
    if (!type) return true;

    YRT_TRY(WriteNodeHeader(stream, node, type->GetHeader()));
    WriteDeformerLines(stream, node, FedGeometryIds(node));
    WriteNewNodeData(stream, node);
    return WriteNodeFooter(stream, node);
}

bool WriteCustomShaderNodes(XFStream& stream) {
    for (const MObject& node : GetSceneNodeTable()->GetHardwareShaders())
        YRT_TRY(WriteIfDeclared(stream, node, BaseKind::kShader));
    return true;
}

}  // namespace YRTExport
