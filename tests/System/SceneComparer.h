#pragma once

#include <gtest/gtest.h>

namespace YRT {
class XModel;
}

/// Whether `second` holds, within rounding, all the facts of `first`: the model that a file gave, and the one
/// that an import and an export made of it. What the importer does not rebuild must be at its default. Nodes
/// are matched by name, `second` may have more of them, and sampled animation is compared at the keys that
/// the importer keeps. A failure lists every difference. It is a failure too when `first` has nothing to
/// compare.
testing::AssertionResult CameBack(const YRT::XModel& first, const YRT::XModel& second);
