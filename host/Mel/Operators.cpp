#include "host/Mel/Operators.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "host/Mel/Error.h"

namespace host::mel {
namespace {

constexpr size_t kLongestString = size_t{1} << 28;

template <class T>
Value ApplyToNumbers(Operator op, T a, T b) {
    using Result = std::conditional_t<std::is_integral_v<T>, int, double>;
    if (b == 0 && (op == Operator::kDivide || op == Operator::kRemainder)) throw Error("Division by zero.");
    switch (op) {
        case Operator::kOr: return a != 0 || b != 0;
        case Operator::kAnd: return a != 0 && b != 0;
        case Operator::kEqual: return a == b;
        case Operator::kNotEqual: return a != b;
        case Operator::kLess: return a < b;
        case Operator::kLessOrEqual: return a <= b;
        case Operator::kGreater: return a > b;
        case Operator::kGreaterOrEqual: return a >= b;
        case Operator::kAdd: return static_cast<Result>(a + b);
        case Operator::kSubtract: return static_cast<Result>(a - b);
        case Operator::kMultiply: return static_cast<Result>(a * b);
        case Operator::kDivide: return static_cast<Result>(a / b);
        case Operator::kRemainder: return static_cast<Result>(std::fmod(a, b));
    }
    return {};
}

Value ApplyToStrings(Operator op, const std::string& a, const std::string& b) {
    if (op == Operator::kEqual) return a == b;
    if (op == Operator::kNotEqual) return a != b;
    if (op != Operator::kAdd) throw Error("Illegal operation on data of type string.");
    if (a.size() + b.size() > kLongestString) throw Error("The string is too long.");
    return a + b;
}

}  // namespace

Value Apply(Operator op, const Value& left, const Value& right) {
    if (left.AsString() || right.AsString()) return ApplyToStrings(op, left.ToString(), right.ToString());
    if (left.GetType() == Type::kInt && right.GetType() == Type::kInt) {
        return ApplyToNumbers<int64_t>(op, left.ToInt(), right.ToInt());
    }
    return ApplyToNumbers(op, left.ToFloat(), right.ToFloat());
}

}  // namespace host::mel
