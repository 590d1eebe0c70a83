#pragma once

#include "host/Graph/Plug.h"

namespace host {

/// Calls a plug's compute function, however long the chain of computed plugs behind it. A plug that
/// depends on itself sees its stored value.
Value RunCompute(const Plug& plug, double time);

}  // namespace host
