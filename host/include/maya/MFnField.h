#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MVector.h>

/// What all forces on particles have.
class MFnField : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnField, MFn::kField);

    double magnitude(MStatus* status = nullptr) const;
    double attenuation(MStatus* status = nullptr) const;
    double maxDistance(MStatus* status = nullptr) const;
    bool useMaxDistance(MStatus* status = nullptr) const;
    bool perVertex(MStatus* status = nullptr) const;
};
