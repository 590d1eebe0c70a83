#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MTime.h>

#include <iterator>
#include <numbers>

namespace {

// The size of each unit, by its number. Whole numbers keep the usual conversions exact.

constexpr double kTicksPerSecond = 6000;

constexpr double TicksAt(double framesPerSecond) { return kTicksPerSecond / framesPerSecond; }

// clang-format off
constexpr double kTicksPerUnit[] = {
    0, 3600 * kTicksPerSecond, 60 * kTicksPerSecond, kTicksPerSecond, TicksAt(1000),
    TicksAt(15), TicksAt(24), TicksAt(25), TicksAt(30), TicksAt(48), TicksAt(50), TicksAt(60),
    TicksAt(2), TicksAt(3), TicksAt(4), TicksAt(5), TicksAt(6), TicksAt(8), TicksAt(10), TicksAt(12),
    TicksAt(16), TicksAt(20), TicksAt(40), TicksAt(75), TicksAt(80), TicksAt(100), TicksAt(120),
    TicksAt(125), TicksAt(150), TicksAt(200), TicksAt(240), TicksAt(250), TicksAt(300), TicksAt(375),
    TicksAt(400), TicksAt(500), TicksAt(600), TicksAt(750), TicksAt(1200), TicksAt(1500), TicksAt(2000),
    TicksAt(3000), TicksAt(6000),
};
// clang-format on
constexpr double kDegreesPerUnit[] = {0, 180 / std::numbers::pi, 1, 1.0 / 60, 1.0 / 3600};
constexpr double kMicronsPerUnit[] = {0, 25'400, 304'800, 914'400, 1'609'344'000, 1e3, 1e4, 1e9, 1e6};

static_assert(std::size(kTicksPerUnit) == MTime::kUserDef);
static_assert(std::size(kDegreesPerUnit) == MAngle::kLast);
static_assert(std::size(kMicronsPerUnit) == MDistance::kLast);

template <size_t N>
bool IsUnitOf(const double (&)[N], size_t unit) {
    return unit > 0 && unit < N;
}

/// Zero when either unit is not valid.
template <size_t N>
double ConvertUnit(const double (&sizes)[N], double value, size_t from, size_t to) {
    if (!IsUnitOf(sizes, from) || !IsUnitOf(sizes, to)) return 0;
    return from == to ? value : value * sizes[from] / sizes[to];
}

template <size_t N, class Unit>
MStatus ChooseUnit(const double (&sizes)[N], Unit unit, Unit& chosen) {
    if (!IsUnitOf(sizes, unit)) return MS::kInvalidParameter;
    chosen = unit;
    return MS::kSuccess;
}

MTime::Unit uiTimeUnit = MTime::kFilm;
MAngle::Unit uiAngleUnit = MAngle::kDegrees;
MDistance::Unit uiDistanceUnit = MDistance::kCentimeters;

}  // namespace

double MTime::as(Unit unit) const { return ConvertUnit(kTicksPerUnit, value_, unit_, unit); }
MTime::Unit MTime::uiUnit() { return uiTimeUnit; }
MStatus MTime::setUIUnit(Unit unit) { return ChooseUnit(kTicksPerUnit, unit, uiTimeUnit); }

MStatus MTime::setUnit(Unit unit) {
    if (!IsUnitOf(kTicksPerUnit, unit)) return MS::kInvalidParameter;
    *this = MTime(as(unit), unit);
    return MS::kSuccess;
}

std::partial_ordering MTime::operator<=>(const MTime& other) const {
    // One moment may differ by rounding when it was reached through different units.
    constexpr double kSameTick = 1e-6;
    const double ticks = as(k6000FPS) - other.as(k6000FPS);
    return ticks > -kSameTick && ticks < kSameTick ? std::partial_ordering::equivalent : ticks <=> 0.0;
}

double MAngle::as(Unit unit) const { return ConvertUnit(kDegreesPerUnit, value_, unit_, unit); }
MAngle::Unit MAngle::uiUnit() { return uiAngleUnit; }
MStatus MAngle::setUIUnit(Unit unit) { return ChooseUnit(kDegreesPerUnit, unit, uiAngleUnit); }

double MDistance::as(Unit unit) const { return ConvertUnit(kMicronsPerUnit, value_, unit_, unit); }
MDistance::Unit MDistance::uiUnit() { return uiDistanceUnit; }
MStatus MDistance::setUIUnit(Unit unit) { return ChooseUnit(kMicronsPerUnit, unit, uiDistanceUnit); }
