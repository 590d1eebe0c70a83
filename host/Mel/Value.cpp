#include "host/Mel/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/Mel/Error.h"

namespace host::mel {

struct Value::Array {
    Type type;
    std::vector<Value> elements;
};

namespace {

constexpr int kElementToArray = static_cast<int>(Type::kIntArray) - static_cast<int>(Type::kInt);

[[noreturn]] void RefuseConversion(Type from, Type to) {
    throw Error("Cannot convert data of type " + NameOf(from) + " to type " + NameOf(to) + ".");
}

template <class T>
Value MakeArray(Type type, const std::vector<T>& items) {
    Value array = Value::Zero(type);
    array.Elements().assign(items.begin(), items.end());
    return array;
}

template <class T>
std::vector<T> ConvertEach(const Value& value, T (Value::*convert)() const) {
    std::vector<T> items;
    if (value.IsArray()) {
        items.reserve(value.Elements().size());
        for (const Value& element : value.Elements()) items.push_back((element.*convert)());
    } else if (value.GetType() != Type::kNone) {
        items.push_back((value.*convert)());
    }
    return items;
}

}  // namespace

Type ArrayOf(Type element) { return static_cast<Type>(static_cast<int>(element) + kElementToArray); }

Type ElementOf(Type array) { return static_cast<Type>(static_cast<int>(array) - kElementToArray); }

std::string NameOf(Type type) {
    constexpr const char* kNames[] = {"no value", "int", "float", "string", "int[]", "float[]", "string[]"};
    return kNames[static_cast<int>(type)];
}

Value::Value(const std::vector<int>& numbers) : Value(MakeArray(Type::kIntArray, numbers)) {}
Value::Value(const std::vector<double>& numbers) : Value(MakeArray(Type::kFloatArray, numbers)) {}
Value::Value(const std::vector<std::string>& texts) : Value(MakeArray(Type::kStringArray, texts)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value Value::Zero(Type type) {
    if (type == Type::kInt) return 0;
    if (type == Type::kFloat) return 0.0;
    if (type == Type::kString) return "";
    Value value;
    if (mel::IsArray(type)) value.data_ = std::make_shared<Array>(Array{type, {}});
    return value;
}

Type Value::GetType() const {
    const auto* array = std::get_if<std::shared_ptr<Array>>(&data_);
    return array ? (*array)->type : static_cast<Type>(data_.index());
}

int Value::ToInt() const {
    if (const int* number = std::get_if<int>(&data_)) return *number;
    if (!IsNumber() && !AsString()) RefuseConversion(GetType(), Type::kInt);
    const double number = ToFloat();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::ToFloat() const {
    if (const double* number = std::get_if<double>(&data_)) return *number;
    if (const int* number = std::get_if<int>(&data_)) return *number;
    if (const std::string* text = AsString()) return std::strtod(text->c_str(), nullptr);
    RefuseConversion(GetType(), Type::kFloat);
}

std::string Value::ToString() const {
    if (const std::string* text = AsString()) return *text;
    if (const int* number = std::get_if<int>(&data_)) return std::to_string(*number);
    if (!IsNumber()) RefuseConversion(GetType(), Type::kString);
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", ToFloat());
    return text;
}

Value Value::To(Type type) const {
    if (type == GetType()) return *this;
    if (type == Type::kInt) return ToInt();
    if (type == Type::kFloat) return ToFloat();
    if (type == Type::kString) return ToString();
    if (!IsArray() || !mel::IsArray(type)) RefuseConversion(GetType(), type);
    Value array = Zero(type);
    for (const Value& element : Elements()) array.Elements().push_back(element.To(ElementOf(type)));
    return array;
}

std::vector<int> Value::ToInts() const { return ConvertEach(*this, &Value::ToInt); }
std::vector<double> Value::ToFloats() const { return ConvertEach(*this, &Value::ToFloat); }
std::vector<std::string> Value::ToStrings() const { return ConvertEach(*this, &Value::ToString); }

std::vector<Value>& Value::Elements() const {
    if (!IsArray()) throw Error("Expected an array, found " + NameOf(GetType()) + ".");
    return std::get<std::shared_ptr<Array>>(data_)->elements;
}

Value Value::Clone() const { return IsArray() ? MakeArray(GetType(), Elements()) : *this; }

}  // namespace host::mel
