#pragma once

#include <maya/MFnTransform.h>

/// The goal of a chain of joints. The calls that name another node fail when it is not connected.
class MFnIkHandle : public MFnTransform {
    M_DAG_FUNCTION_SET(MFnIkHandle, MFn::kIkHandle);

    enum Stickiness { kStickyOff, kStickyOn, kSuperSticky };

    MStatus getStartJoint(MDagPath& joint);
    MStatus getEffector(MDagPath& effector);
    MObject solver(MStatus* status = nullptr);

    unsigned int priority(MStatus* status = nullptr);
    Stickiness stickiness(MStatus* status = nullptr);
    double weight(MStatus* status = nullptr);
    double poWeight(MStatus* status = nullptr);
};
