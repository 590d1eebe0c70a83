#pragma once

#include <maya/MColor.h>
#include <maya/MFnDagNode.h>

class MFnLight : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnLight, MFn::kLight);

    MColor color(MStatus* status = nullptr) const;
    float intensity(MStatus* status = nullptr) const;
    MColor shadowColor(MStatus* status = nullptr) const;
    bool lightAmbient(MStatus* status = nullptr) const;
    bool lightDiffuse(MStatus* status = nullptr) const;
    bool lightSpecular(MStatus* status = nullptr) const;
};
