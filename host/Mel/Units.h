#pragma once

#include <maya/MTime.h>

#include "host/Mel/Value.h"
#include "host/Mel/Words.h"

namespace host {
struct Plug;
}

// MEL speaks in the user's units; the graph holds radians, centimetres and seconds.
namespace host::mel {

/// Maya's names, in the order of the units.
inline constexpr Word<MTime::Unit> kTimeUnits[] = {
    {"hour", MTime::kHours},      {"min", MTime::kMinutes},
    {"sec", MTime::kSeconds},     {"millisec", MTime::kMilliseconds},
    {"game", MTime::kGames},      {"film", MTime::kFilm},
    {"pal", MTime::kPALFrame},    {"ntsc", MTime::kNTSCFrame},
    {"show", MTime::kShowScan},   {"palf", MTime::kPALField},
    {"ntscf", MTime::kNTSCField}, {"2fps", MTime::k2FPS},
    {"3fps", MTime::k3FPS},       {"4fps", MTime::k4FPS},
    {"5fps", MTime::k5FPS},       {"6fps", MTime::k6FPS},
    {"8fps", MTime::k8FPS},       {"10fps", MTime::k10FPS},
    {"12fps", MTime::k12FPS},     {"16fps", MTime::k16FPS},
    {"20fps", MTime::k20FPS},     {"40fps", MTime::k40FPS},
    {"75fps", MTime::k75FPS},     {"80fps", MTime::k80FPS},
    {"100fps", MTime::k100FPS},   {"120fps", MTime::k120FPS},
    {"125fps", MTime::k125FPS},   {"150fps", MTime::k150FPS},
    {"200fps", MTime::k200FPS},   {"240fps", MTime::k240FPS},
    {"250fps", MTime::k250FPS},   {"300fps", MTime::k300FPS},
    {"375fps", MTime::k375FPS},   {"400fps", MTime::k400FPS},
    {"500fps", MTime::k500FPS},   {"600fps", MTime::k600FPS},
    {"750fps", MTime::k750FPS},   {"1200fps", MTime::k1200FPS},
    {"1500fps", MTime::k1500FPS}, {"2000fps", MTime::k2000FPS},
    {"3000fps", MTime::k3000FPS}, {"6000fps", MTime::k6000FPS},
};

/// A number in the UI unit, or a number with a unit such as "2sec". Throws `Error` for anything else.
MTime RequireTime(const Value& value);
/// The moment in the UI unit. A whole frame comes back whole, although seconds cannot hold it exactly.
MTime UiTime(double seconds);

/// A number of that plug, between the UI unit of its kind and the internal one.
double ToUi(const Plug& plug, double internal);
double FromUi(const Plug& plug, double ui);
/// The children of a compound of numbers, in UI units, as the query of a flag gives them.
Value ReadForUi(const Plug& compound);
/// Sets as many children of the compound as there are numbers, which are in UI units.
void WriteFromUi(const Plug& compound, const std::vector<Value>& numbers);

}  // namespace host::mel
