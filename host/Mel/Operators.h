#pragma once

#include "host/Mel/Value.h"

namespace host::mel {

enum class Operator {
    kOr,
    kAnd,
    kEqual,
    kNotEqual,
    kLess,
    kLessOrEqual,
    kGreater,
    kGreaterOrEqual,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kRemainder
};

/// Two ints give an int, which wraps around; a string on either side makes "+" join and "==" compare texts.
/// Throws `Error` for operands that the operator does not take and for a division by zero.
Value Apply(Operator op, const Value& left, const Value& right);

}  // namespace host::mel
