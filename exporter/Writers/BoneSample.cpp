#include "exporter/Writers/BoneSample.h"

#include <maya/MFnIkJoint.h>

#include "exporter/Check.h"
#include "exporter/ExportOptions.h"
#include "exporter/Plugs.h"
#include "exporter/Writers/ExportScale.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

constexpr unsigned kTranslationRow = 3;

MVector TimesEachAxis(const MVector& a, const MVector& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

MMatrix WithoutScale(MMatrix matrix, const MVector& scale) {
    for (unsigned row = 0; row < 3; ++row) {
        if (scale[row] == 0) continue;
        for (unsigned column = 0; column < 3; ++column) matrix[row][column] /= scale[row];
    }
    return matrix;
}

bool InheritsTransform(const MObject& transform) {
    return ReadValue<bool>(transform, "inheritsTransform").value_or(true);
}

/// Whether the values are taken from a matrix, which holds the orients, the pivots and the scale
/// compensation already. Files before version 4 cannot say that a transform ignores its parent.
bool IsReadFromMatrix(bool inheritsTransform) {
    return gExportOptions->compact || (!inheritsTransform && gExportOptions->version < 4);
}

/// A transform's values as Maya holds them, and the space that a reader will take them to be in.
struct LocalPose {
    bool Read(const MObject& transform);
    /// The same values under the export scale.
    BoneSample Scaled() const;

    BoneSample values;
    bool inheritsTransform = true;
    bool isFromMatrix = false;
    MMatrix matrix;      ///< only where the values are from it
    MVector spaceScale;  ///< what positions in the parent's space are multiplied by

private:
    bool ReadChannels(const MObject& transform);
    void Decompose();
};

bool LocalPose::Read(const MObject& transform) {
    const ExportOptions& options = *gExportOptions;
    MDagPath path;
    YRT_TRY(MDagPath::getAPathTo(transform, path));
    MDagPath parent = path;
    YRT_TRY(parent.pop());
    inheritsTransform = InheritsTransform(transform);
    isFromMatrix = IsReadFromMatrix(inheritsTransform);
    const bool isInWorldSpace = !inheritsTransform && options.version >= 4;

    MStatus status;
    spaceScale = MVector::one * options.scaling_factor;
    if (options.remove_scale && !isInWorldSpace) {
        spaceScale = TimesEachAxis(spaceScale, ScaleFromMatrix(parent.inclusiveMatrix(&status)));
        YRT_TRY(status);
    }
    if (isFromMatrix) {
        matrix = path.inclusiveMatrix(&status);
        if (status && !isInWorldSpace) matrix *= parent.inclusiveMatrixInverse(&status);
        YRT_TRY(status);
        Decompose();
    } else {
        YRT_TRY(ReadChannels(transform));
    }
    return Check(GetValue(transform, "visibility", values.visibility));
}

bool LocalPose::ReadChannels(const MObject& transform) {
    MStatus status;
    const MFnTransform fn(transform, &status);
    YRT_TRY(status);
    double scale[3], shear[3];
    YRT_TRY(fn.getScale(scale));
    YRT_TRY(fn.getShear(shear));
    YRT_TRY(fn.getRotation(values.rotation, MSpace::kTransform));
    values.scale = MVector(scale);
    values.shear = MVector(shear);
    values.translation = fn.translation(MSpace::kTransform, &status);
    return Check(status);
}

void LocalPose::Decompose() {
    values.scale = ScaleFromMatrix(matrix);
    values.rotation = WithoutScale(matrix, values.scale);
    values.translation = MVector(matrix[kTranslationRow]);
}

BoneSample LocalPose::Scaled() const {
    BoneSample sample = values;
    sample.translation = TimesEachAxis(values.translation, spaceScale);
    if (gExportOptions->remove_scale) sample.scale = MVector::one;
    return sample;
}

bool ReadOrientsAndPivots(const MFnTransform& fn, const MVector& spaceScale, BindPose& pose) {
    MStatus status;
    const auto read = [&](auto get, MVector& position) {
        position = TimesEachAxis(MVector((fn.*get)(MSpace::kTransform, &status)), spaceScale);
        return status;
    };
    YRT_TRY(read(&MFnTransform::scalePivot, pose.scalePivot));
    YRT_TRY(read(&MFnTransform::rotatePivot, pose.rotatePivot));
    YRT_TRY(read(&MFnTransform::scalePivotTranslation, pose.scalePivotTranslation));
    YRT_TRY(read(&MFnTransform::rotatePivotTranslation, pose.rotatePivotTranslation));
    if (fn.object().hasFn(MFn::kJoint)) YRT_TRY(MFnIkJoint(fn.object()).getOrientation(pose.jointOrient));
    pose.rotationOrient = fn.rotateOrientation(MSpace::kObject, &status);
    return Check(status);
}

}  // namespace

bool SampleBoneTransform(const MObject& transform, BoneSample& sample) {
    LocalPose local;
    YRT_TRY(local.Read(transform));
    sample = local.Scaled();
    return true;
}

bool ReadBindPose(const MObject& transform, BindPose& pose) {
    LocalPose local;
    YRT_TRY(local.Read(transform));
    pose = {};
    pose.sample = local.Scaled();
    pose.inheritsTransform = local.inheritsTransform;
    pose.matrix = local.matrix;
    pose.spaceScale = local.spaceScale;
    if (!local.isFromMatrix) {
        MStatus status;
        const MFnTransform fn(transform);
        pose.matrix = fn.transformation(&status).asMatrix();
        YRT_TRY(status);
        YRT_TRY(ReadOrientsAndPivots(fn, local.spaceScale, pose));
    }
    // Without -remove_scale the matrix lacks the scaling factor too. Readers compute their own.
    if (gExportOptions->remove_scale) {
        pose.matrix = WithoutScale(pose.matrix, local.values.scale);
        for (unsigned axis = 0; axis < 3; ++axis)
            pose.matrix[kTranslationRow][axis] *= local.spaceScale[axis];
    }
    return true;
}

bool ReadScaleCompensation(const MObject& joint, bool& compensates) {
    YRT_TRY(GetValue(joint, "segmentScaleCompensate", compensates));
    if (IsReadFromMatrix(InheritsTransform(joint))) compensates = false;
    if (!compensates || gExportOptions->remove_scale) return true;

    // A reader takes out the scale of any parent. Maya takes out what reaches "inverseScale", which under a
    // scaled group is nothing.
    const auto isScaled = [](const MObject& node, const char* attribute) {
        return !ReadValue<MVector>(node, attribute).value_or(MVector::one).isEquivalent(MVector::one);
    };
    compensates = isScaled(joint, "inverseScale") || !isScaled(MFnDagNode(joint).parent(0), "scale");
    return true;
}

void WriteBoneKey(XFStream& stream, const BoneSample& sample) {
    stream << "\t\t" << sample.rotation << ' ' << sample.translation << ' ' << sample.scale << '\n';
}

}  // namespace YRTExport
