#pragma once

#include <type_traits>
#include <utility>

namespace YRT {

/// Gives a variable a value for the length of a scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), earlier_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(earlier_); }

private:
    T& variable_;
    T earlier_;
};

}  // namespace YRT
