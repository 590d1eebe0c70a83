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

#define FIELD_GETTER(Class, Type, getter, attribute) \
    Type Class::getter(MStatus* status) const { return host::Get<Type>(HOST_CALL, *this, attribute, status); }

FIELD_GETTER(MFnField, double, magnitude, "magnitude")
FIELD_GETTER(MFnField, double, attenuation, "attenuation")
FIELD_GETTER(MFnField, double, maxDistance, "maxDistance")
FIELD_GETTER(MFnField, bool, useMaxDistance, "useMaxDistance")
FIELD_GETTER(MFnField, bool, perVertex, "applyPerVertex")

FIELD_GETTER(MFnAirField, MVector, direction, "direction")
FIELD_GETTER(MFnAirField, double, speed, "speed")
FIELD_GETTER(MFnAirField, double, inheritVelocity, "inheritVelocity")
FIELD_GETTER(MFnAirField, bool, inheritRotation, "inheritRotation")
FIELD_GETTER(MFnAirField, bool, componentOnly, "componentOnly")
FIELD_GETTER(MFnAirField, double, spread, "spread")
FIELD_GETTER(MFnAirField, bool, enableSpread, "enableSpread")

FIELD_GETTER(MFnDragField, MVector, direction, "direction")
FIELD_GETTER(MFnDragField, bool, useDirection, "useDirection")

FIELD_GETTER(MFnGravityField, MVector, direction, "direction")

FIELD_GETTER(MFnNewtonField, double, minDistance, "minDistance")

FIELD_GETTER(MFnRadialField, double, radialType, "radialType")

FIELD_GETTER(MFnTurbulenceField, double, frequency, "frequency")

FIELD_GETTER(MFnUniformField, MVector, direction, "direction")

FIELD_GETTER(MFnVolumeAxisField, MVector, direction, "direction")
FIELD_GETTER(MFnVolumeAxisField, double, directionalSpeed, "directionalSpeed")
FIELD_GETTER(MFnVolumeAxisField, bool, invertAttenuation, "invertAttenuation")
FIELD_GETTER(MFnVolumeAxisField, double, speedAlongAxis, "alongAxis")
FIELD_GETTER(MFnVolumeAxisField, double, speedAroundAxis, "aroundAxis")
FIELD_GETTER(MFnVolumeAxisField, double, speedAwayFromAxis, "awayFromAxis")
FIELD_GETTER(MFnVolumeAxisField, double, speedAwayFromCenter, "awayFromCenter")
FIELD_GETTER(MFnVolumeAxisField, double, turbulence, "turbulence")
FIELD_GETTER(MFnVolumeAxisField, double, turbulenceSpeed, "turbulenceSpeed")
FIELD_GETTER(MFnVolumeAxisField, MVector, turbulenceFrequency, "turbulenceFrequency")
FIELD_GETTER(MFnVolumeAxisField, MVector, turbulenceOffset, "turbulenceOffset")
FIELD_GETTER(MFnVolumeAxisField, double, detailTurbulence, "detailTurbulence")

FIELD_GETTER(MFnVortexField, MVector, axis, "axis")

#undef FIELD_GETTER
