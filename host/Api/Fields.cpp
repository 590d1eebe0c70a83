#include <maya/MFnAirField.h>
#include <maya/MFnDragField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnNewtonField.h>
#include <maya/MFnRadialField.h>
#include <maya/MFnTurbulenceField.h>
#include <maya/MFnUniformField.h>
#include <maya/MFnVolumeAxisField.h>
#include <maya/MFnVortexField.h>

#include "host/Api/Call.h"

HOST_GETTER(MFnField, double, magnitude, "magnitude")
HOST_GETTER(MFnField, double, attenuation, "attenuation")
HOST_GETTER(MFnField, double, maxDistance, "maxDistance")
HOST_GETTER(MFnField, bool, useMaxDistance, "useMaxDistance")
HOST_GETTER(MFnField, bool, perVertex, "applyPerVertex")

HOST_GETTER(MFnAirField, MVector, direction, "direction")
HOST_GETTER(MFnAirField, double, speed, "speed")
HOST_GETTER(MFnAirField, double, inheritVelocity, "inheritVelocity")
HOST_GETTER(MFnAirField, bool, inheritRotation, "inheritRotation")
HOST_GETTER(MFnAirField, bool, componentOnly, "componentOnly")
HOST_GETTER(MFnAirField, double, spread, "spread")
HOST_GETTER(MFnAirField, bool, enableSpread, "enableSpread")

HOST_GETTER(MFnDragField, MVector, direction, "direction")
HOST_GETTER(MFnDragField, bool, useDirection, "useDirection")

HOST_GETTER(MFnGravityField, MVector, direction, "direction")

HOST_GETTER(MFnNewtonField, double, minDistance, "minDistance")

HOST_GETTER(MFnRadialField, double, radialType, "radialType")

HOST_GETTER(MFnTurbulenceField, double, frequency, "frequency")

HOST_GETTER(MFnUniformField, MVector, direction, "direction")

HOST_GETTER(MFnVolumeAxisField, MVector, direction, "direction")
HOST_GETTER(MFnVolumeAxisField, double, directionalSpeed, "directionalSpeed")
HOST_GETTER(MFnVolumeAxisField, bool, invertAttenuation, "invertAttenuation")
HOST_GETTER(MFnVolumeAxisField, double, speedAlongAxis, "alongAxis")
HOST_GETTER(MFnVolumeAxisField, double, speedAroundAxis, "aroundAxis")
HOST_GETTER(MFnVolumeAxisField, double, speedAwayFromAxis, "awayFromAxis")
HOST_GETTER(MFnVolumeAxisField, double, speedAwayFromCenter, "awayFromCenter")
HOST_GETTER(MFnVolumeAxisField, double, turbulence, "turbulence")
HOST_GETTER(MFnVolumeAxisField, double, turbulenceSpeed, "turbulenceSpeed")
HOST_GETTER(MFnVolumeAxisField, MVector, turbulenceFrequency, "turbulenceFrequency")
HOST_GETTER(MFnVolumeAxisField, MVector, turbulenceOffset, "turbulenceOffset")
HOST_GETTER(MFnVolumeAxisField, double, detailTurbulence, "detailTurbulence")

HOST_GETTER(MFnVortexField, MVector, axis, "axis")
