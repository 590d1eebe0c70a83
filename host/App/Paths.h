#pragma once

#include <utf/Paths.h>

namespace host {

using utf::PathOf;
using utf::TextOf;

}  // namespace host
