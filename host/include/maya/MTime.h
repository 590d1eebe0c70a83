#pragma once

#include <maya/MStatus.h>

#include <compare>

/// A time and the unit in which it is expressed.
class MTime {
public:
    // clang-format off
    enum Unit {
        kInvalid, kHours, kMinutes, kSeconds, kMilliseconds,
        kGames, kFilm, kPALFrame, kNTSCFrame, kShowScan, kPALField, kNTSCField,
        k2FPS, k3FPS, k4FPS, k5FPS, k6FPS, k8FPS, k10FPS, k12FPS, k16FPS, k20FPS, k40FPS, k75FPS, k80FPS,
        k100FPS, k120FPS, k125FPS, k150FPS, k200FPS, k240FPS, k250FPS, k300FPS, k375FPS, k400FPS, k500FPS,
        k600FPS, k750FPS, k1200FPS, k1500FPS, k2000FPS, k3000FPS, k6000FPS,
        kUserDef, kLast,
    };
    // clang-format on

    /// Zero, in the UI unit.
    MTime() : unit_(uiUnit()) {}
    MTime(double value, Unit unit = kFilm) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    double as(Unit unit) const;
    /// Keeps the moment and changes the number.
    MStatus setUnit(Unit unit);

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);

    bool operator==(const MTime& other) const { return std::is_eq(*this <=> other); }
    std::partial_ordering operator<=>(const MTime& other) const;

    // A plain number counts in this time's unit.
    MTime operator+(const MTime& other) const { return *this + other.as(unit_); }
    MTime operator-(const MTime& other) const { return *this - other.as(unit_); }
    MTime operator+(double amount) const { return {value_ + amount, unit_}; }
    MTime operator-(double amount) const { return {value_ - amount, unit_}; }
    MTime operator*(double factor) const { return {value_ * factor, unit_}; }
    MTime operator/(double divisor) const { return {value_ / divisor, unit_}; }
    MTime& operator+=(const MTime& other) { return *this = *this + other; }
    MTime& operator-=(const MTime& other) { return *this = *this - other; }
    MTime& operator+=(double amount) { return *this = *this + amount; }
    MTime& operator-=(double amount) { return *this = *this - amount; }
    MTime& operator++() { return *this += 1.0; }

private:
    double value_ = 0;
    Unit unit_;
};
