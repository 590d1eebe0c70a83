#pragma once

#include <string_view>

#include "host/Mel/Syntax.h"

namespace host::mel {

/// Throws `Error`, with its line, at the first thing that is not MEL.
syntax::Script Parse(std::string_view text);

}  // namespace host::mel
