#pragma once

#include <maya/MFnTransform.h>

/// The goal of a chain of joints. The calls that name another node fail when it is not connected.
class MFnIkHandle : public MFnTransform {
    M_DAG_FUNCTION_SET(MFnIkHandle, MFn::kIkHandle);

    enum Stickiness { kStickyOff, kStickyOn, kSuperSticky };

    MStatus getStartJoint(MDagPath& joint) const;
    MStatus getEffector(MDagPath& effector) const;
    MObject solver(MStatus* status = nullptr) const;

    unsigned int priority(MStatus* status = nullptr) const;
    Stickiness stickiness(MStatus* status = nullptr) const;
    double weight(MStatus* status = nullptr) const;
    double poWeight(MStatus* status = nullptr) const;
};
