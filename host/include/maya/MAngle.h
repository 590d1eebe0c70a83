#pragma once

#include <maya/MStatus.h>

/// An angle. The API works in radians; MEL works in the UI unit, at first degrees.
class MAngle {
public:
    enum Unit { kInvalid, kRadians, kDegrees, kAngMinutes, kAngSeconds, kLast };

    MAngle() = default;
    MAngle(double value, Unit unit = kRadians) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    double as(Unit unit) const;
    double asUnits(Unit unit) const { return as(unit); }
    double asRadians() const { return as(kRadians); }
    double asDegrees() const { return as(kDegrees); }

    static Unit internalUnit() { return kRadians; }
    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static double internalToUI(double value) { return MAngle(value).as(uiUnit()); }
    static double uiToInternal(double value) { return MAngle(value, uiUnit()).asRadians(); }

private:
    double value_ = 0;
    Unit unit_ = kRadians;
};
