#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace host::mel {

enum class Type { kNone, kInt, kFloat, kString, kIntArray, kFloatArray, kStringArray };

constexpr bool IsArray(Type type) { return type >= Type::kIntArray; }
Type ArrayOf(Type element);
Type ElementOf(Type array);
/// The type as a script spells it, such as "string[]".
std::string NameOf(Type type);

/// Nothing, a number, a string or an array of one of them. Copies of an array share its elements, which is
/// how MEL hands arrays to procedures; assignment to a variable goes through `Clone`.
class Value {
public:
    Value() = default;
    Value(int number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(const std::vector<int>& numbers);
    Value(const std::vector<double>& numbers);
    Value(const std::vector<std::string>& texts);

    // Out of line: inlined, they make GCC 12 warn of strings that are not there.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// What a variable of that type starts as: zero, "" or no elements.
    static Value Zero(Type type);

    Type GetType() const;
    bool IsArray() const { return mel::IsArray(GetType()); }
    bool IsNumber() const { return GetType() == Type::kInt || GetType() == Type::kFloat; }

    /// The language's own lenient conversions: a string gives the number it starts with, or zero. They throw
    /// `Error` for an array and for nothing.
    int ToInt() const;
    double ToFloat() const;
    std::string ToString() const;
    bool ToBool() const { return ToFloat() != 0; }
    /// Throws `Error` between arrays and single values. An array that has the type already stays shared.
    Value To(Type type) const;

    /// The elements of an array, or a single value as the only element, or none for nothing.
    std::vector<int> ToInts() const;
    std::vector<double> ToFloats() const;
    std::vector<std::string> ToStrings() const;

    /// The string itself, or null for any other type.
    const std::string* AsString() const { return std::get_if<std::string>(&data_); }
    /// The shared elements. Throws `Error` unless this is an array.
    std::vector<Value>& Elements() const;
    /// A copy that shares nothing.
    Value Clone() const;

private:
    struct Array;

    std::variant<std::monostate, int, double, std::string, std::shared_ptr<Array>> data_;
};

}  // namespace host::mel
