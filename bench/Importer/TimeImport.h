#pragma once

#include <YRT/YRT.h>

#include <functional>

#include "bench/Ratio.h"

namespace bench {

/// Times the plug-in's import, into an empty scene, of the binary file of the model that `build` makes. The
/// import must show no warning or error, and `check` then requires of the scene what should have arrived.
void TimeImport(Stopwatch& watch, const std::function<void(YRT::XModel&)>& build,
                const std::function<void()>& check);

}  // namespace bench
