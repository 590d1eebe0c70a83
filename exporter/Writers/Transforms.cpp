// Which writer takes which kind of transform.

#include "exporter/Writers/Transforms.h"

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/Writers/BoneSample.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Constraints.h"
#include "exporter/Writers/Dynamics.h"

namespace YRTExport {
namespace {

bool WriteTexturePlacement3D(XFStream& stream, const MObject& node) {
    return WriteTransformChunk(stream, node, "TEXTURE_PLACEMENT_3D");
}

bool WriteBone(XFStream& stream, const MObject& node) {
    if (!node.hasFn(MFn::kJoint)) return WriteTransformChunk(stream, node, "BONE");

    bool compensates = false;
    YRT_TRY(WriteNodeHeader(stream, node, "JOINT"));
    YRT_TRY(WriteTransformBody(stream, node));
    YRT_TRY(ReadScaleCompensation(node, compensates));
    if (gExportOptions->version >= 4) stream.WriteInt("segment_scale_compensate", compensates);
    return WriteNodeFooter(stream, node);
}

struct TransformWriter {
    MFn::Type kind;  ///< the node's exact API type
    bool (*write)(XFStream& stream, const MObject& node);
};

constexpr TransformWriter kTransformWriters[] = {
    // Constraints. The look-at and pole-vector kinds are written as bones.
    {MFn::kAimConstraint, WriteConstraint},
    {MFn::kGeometryConstraint, WriteConstraint},
    {MFn::kNormalConstraint, WriteConstraint},
    {MFn::kOrientConstraint, WriteConstraint},
    {MFn::kParentConstraint, WriteConstraint},
    {MFn::kPointConstraint, WriteConstraint},
    {MFn::kScaleConstraint, WriteConstraint},
    {MFn::kTangentConstraint, WriteConstraint},
    {MFn::kConstraint, WriteConstraint},

    // Fields and emitters
    {MFn::kAir, WriteField},
    {MFn::kDrag, WriteField},
    {MFn::kGravity, WriteField},
    {MFn::kNewton, WriteField},
    {MFn::kRadial, WriteField},
    {MFn::kTurbulence, WriteField},
    {MFn::kUniform, WriteField},
    {MFn::kVolumeAxis, WriteField},
    {MFn::kVortex, WriteField},
    {MFn::kEmitter, WriteEmitter},

    // Placements
    {MFn::kPlace3dTexture, WriteTexturePlacement3D},
};

bool WriteTransform(XFStream& stream, const MObject& node) {
    const MFn::Type kind = node.apiType();
    for (const TransformWriter& writer : kTransformWriters) {
        if (writer.kind == kind) return writer.write(stream, node);
    }
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node, BaseKind::kTransform);
    return type ? WriteTransformChunk(stream, node, type->GetHeader().c_str()) : WriteBone(stream, node);
}

}  // namespace

bool WriteTransformChunk(XFStream& stream, const MObject& node, const char* chunkName) {
    return WriteNodeHeader(stream, node, chunkName) && WriteTransformBody(stream, node) &&
           WriteNodeFooter(stream, node);
}

bool WriteTransforms(XFStream& stream) {
    for (const MObject& node : GetSceneNodeTable()->GetTransforms()) YRT_TRY(WriteTransform(stream, node));
    return true;
}

}  // namespace YRTExport
