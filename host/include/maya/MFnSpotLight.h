#pragma once

#include <maya/MFnNonExtendedLight.h>

class MFnSpotLight : public MFnNonExtendedLight {
    M_DAG_FUNCTION_SET(MFnSpotLight, MFn::kSpotLight);

    enum MBarnDoor { kLeft, kRight, kTop, kBottom };
    enum MDecayRegion { kFirst, kSecond, kThird };

    MObject create(const MObject& parent, bool visible = true, bool wantTransform = false,
                   MStatus* status = nullptr);

    double coneAngle(MStatus* status = nullptr) const;
    MStatus setConeAngle(const double& value);
    double penumbraAngle(MStatus* status = nullptr) const;
    MStatus setPenumbraAngle(const double& value);
    double dropOff(MStatus* status = nullptr) const;
    MStatus setDropOff(const double& value);
    bool barnDoors(MStatus* status = nullptr) const;
    MStatus setBarnDoors(const bool& value);
    bool useDecayRegions(MStatus* status = nullptr) const;
    MStatus setUseDecayRegions(const bool& value);

    double barnDoorAngle(MBarnDoor door, MStatus* status = nullptr) const;
    MStatus setBarnDoorAngle(MBarnDoor door, double value);
    double startDistance(MDecayRegion region, MStatus* status = nullptr) const;
    MStatus setStartDistance(MDecayRegion region, double value);
    double endDistance(MDecayRegion region, MStatus* status = nullptr) const;
    MStatus setEndDistance(MDecayRegion region, double value);
};
