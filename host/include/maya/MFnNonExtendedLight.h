#pragma once

#include <maya/MFnNonAmbientLight.h>

class MFnNonExtendedLight : public MFnNonAmbientLight {
    M_DAG_FUNCTION_SET(MFnNonExtendedLight, MFn::kNonExtendedLight);

    float shadowRadius(MStatus* status = nullptr) const;
    MStatus setShadowRadius(const float& value);
    bool castSoftShadows(MStatus* status = nullptr) const;
    MStatus setCastSoftShadows(const bool& value);
    bool useDepthMapShadows(MStatus* status = nullptr) const;
    MStatus setUseDepthMapShadows(const bool& value);
    short depthMapFilterSize(MStatus* status = nullptr) const;
    MStatus setDepthMapFilterSize(const short& value);
    short depthMapResolution(MStatus* status = nullptr) const;
    MStatus setDepthMapResolution(const short& value);
    float depthMapBias(MStatus* status = nullptr) const;
    MStatus setDepthMapBias(const float& value);
};
