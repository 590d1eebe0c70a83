#include <maya/MFnCamera.h>

#include <cmath>
#include <numbers>

#include "host/Api/Call.h"

using namespace host;

namespace {

constexpr const char* kFilmWidth = "horizontalFilmAperture";
constexpr const char* kFilmHeight = "verticalFilmAperture";

double FilmMillimetres(Node& camera, const char* aperture) {
    constexpr double kMillimetresPerInch = 25.4;
    return ReadForApi<double>(camera[aperture]) * kMillimetresPerInch;
}

double FieldOfView(Node& camera, const char* aperture) {
    return 2 * std::atan2(FilmMillimetres(camera, aperture) / 2, ReadForApi<double>(camera["focalLength"]));
}

void SetFieldOfView(Node& camera, const char* aperture, double angle) {
    if (!(angle > 0 && angle < std::numbers::pi)) throw Error("Expected an angle between 0 and pi");
    Write(camera["focalLength"], FilmMillimetres(camera, aperture) / 2 / std::tan(angle / 2));
}

}  // namespace

MObject MFnCamera::create(const MObject& parent, MStatus* status) {
    return Answer(HOST_CALL, status, [&] { return CreateAndAttach(*this, "camera", parent); });
}

bool MFnCamera::isOrtho(MStatus* status) const { return Get<bool>(HOST_CALL, *this, "orthographic", status); }

HOST_PROPERTY(MFnCamera, double, nearClippingPlane, setNearClippingPlane, "nearClipPlane")
HOST_PROPERTY(MFnCamera, double, farClippingPlane, setFarClippingPlane, "farClipPlane")

double MFnCamera::aspectRatio(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        return FilmMillimetres(NodeOf(*this), kFilmWidth) / FilmMillimetres(NodeOf(*this), kFilmHeight);
    });
}

MStatus MFnCamera::setAspectRatio(double ratio) {
    return Attempt(HOST_CALL, [&] {
        if (!(ratio > 0 && std::isfinite(ratio))) throw Error("Expected a ratio above 0");
        Node& camera = NodeOf(*this);
        Write(camera[kFilmHeight], Read<double>(camera[kFilmWidth]) / ratio);
    });
}

double MFnCamera::horizontalFieldOfView(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return FieldOfView(NodeOf(*this), kFilmWidth); });
}

MStatus MFnCamera::setHorizontalFieldOfView(double angle) {
    return Attempt(HOST_CALL, [&] { SetFieldOfView(NodeOf(*this), kFilmWidth, angle); });
}

double MFnCamera::verticalFieldOfView(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return FieldOfView(NodeOf(*this), kFilmHeight); });
}

MStatus MFnCamera::setVerticalFieldOfView(double angle) {
    return Attempt(HOST_CALL, [&] { SetFieldOfView(NodeOf(*this), kFilmHeight, angle); });
}
