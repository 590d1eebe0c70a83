#pragma once

#include <maya/MTime.h>

#include "host/Mel/Value.h"
#include "host/Mel/Words.h"

namespace host {
struct Plug;
}

// MEL speaks in the user's units; the graph holds radians, centimetres and seconds.
namespace host::mel {

inline constexpr Word<MTime::Unit> kTimeUnits[] = {
    {"hour", MTime::kHours},      {"min", MTime::kMinutes},
    {"sec", MTime::kSeconds},     {"millisec", MTime::kMilliseconds},
    {"game", MTime::kGames},      {"film", MTime::kFilm},
    {"pal", MTime::kPALFrame},    {"ntsc", MTime::kNTSCFrame},
    {"show", MTime::kShowScan},   {"palf", MTime::kPALField},
    {"ntscf", MTime::kNTSCField}, {"10fps", MTime::k10FPS},
    {"12fps", MTime::k12FPS},     {"100fps", MTime::k100FPS},
    {"120fps", MTime::k120FPS},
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
