#pragma once

#include <maya/MStatus.h>

/// A length. The API works in centimetres; MEL works in the UI unit, at first the same.
class MDistance {
public:
    enum Unit {
        kInvalid,
        kInches,
        kFeet,
        kYards,
        kMiles,
        kMillimeters,
        kCentimeters,
        kKilometers,
        kMeters,
        kLast
    };

    MDistance() = default;
    MDistance(double value, Unit unit = kCentimeters) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    double as(Unit unit) const;
    double asUnits(Unit unit) const { return as(unit); }
    double asCentimeters() const { return as(kCentimeters); }

    static Unit internalUnit() { return kCentimeters; }
    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static double internalToUI(double value) { return MDistance(value).as(uiUnit()); }
    static double uiToInternal(double value) { return MDistance(value, uiUnit()).asCentimeters(); }

private:
    double value_ = 0;
    Unit unit_ = kCentimeters;
};
