#pragma once

#include <maya/MFnTransform.h>

/// A joint: a transform with an orientation that is applied after its rotation.
class MFnIkJoint : public MFnTransform {
    M_DAG_FUNCTION_SET(MFnIkJoint, MFn::kJoint);

    MObject create(const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);

    MStatus getOrientation(MQuaternion& orientation) const;
    MStatus setOrientation(const MQuaternion& orientation);
};
