#pragma once

#include <maya/MFnDagNode.h>

/// A camera. Fields of view are in radians; they and the aspect ratio follow from aperture and focal length.
class MFnCamera : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnCamera, MFn::kCamera);

    MObject create(const MObject& parent, MStatus* status = nullptr);

    bool isOrtho(MStatus* status = nullptr) const;
    double nearClippingPlane(MStatus* status = nullptr) const;
    MStatus setNearClippingPlane(const double& value);
    double farClippingPlane(MStatus* status = nullptr) const;
    MStatus setFarClippingPlane(const double& value);

    double aspectRatio(MStatus* status = nullptr) const;
    /// Changes the vertical aperture.
    MStatus setAspectRatio(double ratio);
    /// Each setter changes the focal length, and with it the other field of view.
    double horizontalFieldOfView(MStatus* status = nullptr) const;
    MStatus setHorizontalFieldOfView(double angle);
    double verticalFieldOfView(MStatus* status = nullptr) const;
    MStatus setVerticalFieldOfView(double angle);
};
