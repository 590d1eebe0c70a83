// The lines that the chunks of all transforms share.

#include <maya/MFnIkJoint.h>

#include <cmath>

#include "exporter/Writers/BoneSample.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Instances.h"
#include "exporter/Writers/Transforms.h"

namespace YRTExport {
namespace {

struct LimitLine {
    const char* keyword;
    MFnTransform::LimitType low, high;
};

constexpr LimitLine kLimitLines[] = {
    {"translate_limit_x", MFnTransform::kTranslateMinX, MFnTransform::kTranslateMaxX},
    {"translate_limit_y", MFnTransform::kTranslateMinY, MFnTransform::kTranslateMaxY},
    {"translate_limit_z", MFnTransform::kTranslateMinZ, MFnTransform::kTranslateMaxZ},
    {"rotate_limit_x", MFnTransform::kRotateMinX, MFnTransform::kRotateMaxX},
    {"rotate_limit_y", MFnTransform::kRotateMinY, MFnTransform::kRotateMaxY},
    {"rotate_limit_z", MFnTransform::kRotateMinZ, MFnTransform::kRotateMaxZ},
    {"scale_limit_x", MFnTransform::kScaleMinX, MFnTransform::kScaleMaxX},
    {"scale_limit_y", MFnTransform::kScaleMinY, MFnTransform::kScaleMaxY},
    {"scale_limit_z", MFnTransform::kScaleMinZ, MFnTransform::kScaleMaxZ},
};

bool QuaternionsEqual(const MQuaternion& a, const MQuaternion& b) {
    constexpr double kTolerance = 0.001;
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::abs(std::abs(dot) - 1) < kTolerance;
}

bool ReorientChangedJoint(const MObject& node) {
    const JointOrientRecord* record =
        node.hasFn(MFn::kJoint) ? GetSceneNodeTable()->FindJointOrient(node) : nullptr;
    if (!record) return true;
    MFnIkJoint joint(node);
    MQuaternion orientation, rotation;
    YRT_TRY(joint.getOrientation(orientation));
    if (QuaternionsEqual(record->recordedJointOrient, orientation)) return true;
    // The chunk is read from the joint afterwards all the same.
    if (!GetSceneNodeTable()->CouldReorient(node)) return true;

    YRT_TRY(joint.getRotation(rotation, MSpace::kTransform));
    rotation = joint.rotateOrientation(MSpace::kObject) * rotation * orientation;
    joint.setOrientation(MQuaternion::identity);
    joint.setRotateOrientation(MQuaternion::identity, MSpace::kObject, false);
    joint.setRotation(rotation, MSpace::kTransform);
    return true;
}

/// The node's bounds, which are in the space of its translation, under the same export scale.
MBoundingBox ScaledBounds(const MBoundingBox& bounds, const MVector& scale) {
    const auto times = [&scale](const MPoint& corner) {
        return MPoint(corner.x * scale.x, corner.y * scale.y, corner.z * scale.z);
    };
    return {times(bounds.min()), times(bounds.max())};
}

bool WritePoseLines(XFStream& stream, const MFnTransform& transform, const BindPose& pose) {
    MStatus status;
    const MBoundingBox bounds = ScaledBounds(transform.boundingBox(&status), pose.spaceScale);
    YRT_TRY(status);

    const auto writeVector = [&](const char* keyword, const MVector& v) {
        stream.WriteLine(keyword, '\t', MFloatVector(v));
    };
    stream.WriteLine("visible\t", pose.sample.visibility);
    writeVector("scale_pivot", pose.scalePivot);
    writeVector("rotate_pivot", pose.rotatePivot);
    writeVector("min_bound", bounds.min());
    writeVector("max_bound", bounds.max());
    writeVector("scale", pose.sample.scale);
    writeVector("translate", pose.sample.translation);
    stream.WriteLine("rotation_orient\t", pose.rotationOrient);
    stream.WriteLine("rotation\t", pose.sample.rotation);
    stream.WriteLine("joint_orient\t", pose.jointOrient);
    stream.WriteLine("bind_pose_matrix");
    for (const auto& row : pose.matrix.matrix) stream << "\t\t" << MVector(row) << ' ' << row[3] << '\n';
    return true;
}

void WriteRotationOrderName(XFStream& stream, MTransformationMatrix::RotationOrder order) {
    constexpr const char* kNames[] = {"xyz", "yzx", "zxy", "xzy", "yxz", "zyx"};
    if (order >= MTransformationMatrix::kXYZ && order <= MTransformationMatrix::kZYX)
        stream << kNames[order - MTransformationMatrix::kXYZ];
}

bool WriteLimit(XFStream& stream, const MFnTransform& transform, MFnTransform::LimitType type,
                const char* unlimited) {
    MStatus status;
    if (transform.isLimited(type, &status)) {
        stream << transform.limitValue(type, &status) << ' ';
    } else {
        stream << unlimited;
    }
    return Check(status);
}

bool WriteLimitPair(XFStream& stream, const MFnTransform& transform, const LimitLine& line) {
    stream << line.keyword << ' ';
    return WriteLimit(stream, transform, line.low, "-INF ") &&
           WriteLimit(stream, transform, line.high, "+INF");
}

bool WriteVersion4Lines(XFStream& stream, const MFnTransform& transform, const BindPose& pose) {
    MStatus status;
    const MTransformationMatrix::RotationOrder order = transform.rotationOrder(&status);
    YRT_TRY(status);
    double shear[3];
    YRT_TRY(transform.getShear(shear));

    WriteRotationOrderName(stream.WriteIndent() << "rotation_order ", order);
    stream << '\n';
    stream.WriteInt("inherits_transform", pose.inheritsTransform);
    stream.WriteLine("shearing ", MVector(shear));
    stream.WriteLine("rotate_pivot_translate ", pose.rotatePivotTranslation);
    stream.WriteLine("scale_pivot_translate ", pose.scalePivotTranslation);
    for (const LimitLine& line : kLimitLines) {
        YRT_TRY(WriteLimitPair(stream.WriteIndent(), transform, line));
        stream << '\n';
    }
    return true;
}

bool WriteHierarchyLines(XFStream& stream, const MFnTransform& transform) {
    const SceneNodeTable& table = *GetSceneNodeTable();
    MStatus status;
    const MObject parent = transform.parent(0, &status);
    YRT_TRY(status);

    std::vector<int> childIds;
    std::vector<MObject> shapes;
    for (unsigned i = 0, count = transform.childCount(); i < count; ++i) {
        const MObject child = transform.child(i, &status);
        YRT_TRY(status);
        const int id = table.GetId(child);
        if (id == 0) continue;
        if (!child.hasFn(MFn::kTransform)) {
            shapes.push_back(child);
        } else if (table.FindInstanceId(table.KeyOf(transform.object()), PartialPath(child)) == 0) {
            childIds.push_back(id);
        }
    }

    stream.WriteInt("parent", parent.hasFn(MFn::kWorld) ? 0 : table.GetId(parent));
    stream.WriteLine("child_joints ", childIds.size());
    if (!childIds.empty()) stream.WriteIntRow(childIds);
    return WriteInstanceList(stream, transform.object(), shapes);
}

}  // namespace

bool WriteTransformBody(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnTransform transform(node, &status);
    YRT_TRY(status);
    YRT_TRY(ReorientChangedJoint(node));
    BindPose pose;
    YRT_TRY(ReadBindPose(node, pose));

    YRT_TRY(WritePoseLines(stream, transform, pose));
    if (gExportOptions->version >= 4) YRT_TRY(WriteVersion4Lines(stream, transform, pose));
    return WriteHierarchyLines(stream, transform);
}

}  // namespace YRTExport
