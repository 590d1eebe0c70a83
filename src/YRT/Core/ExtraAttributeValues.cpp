// Reading an extra attribute of one kind as a value of another.

#include <YRT/Core/ExtraAttribute.h>

#include <YRT/IO/FileIO.h>

#include <array>
#include <cmath>
#include <limits>

namespace YRT {
namespace {

/// Doubles hold every float and every int exactly.
using FourNumbers = std::array<double, 4>;

template <class... Numbers>
FourNumbers Widened(Numbers... numbers) {
    return {static_cast<double>(numbers)...};
}

template <class Other>
FourNumbers NumbersIn(const Other&) {
    return {};
}
FourNumbers NumbersIn(float v) { return Widened(v); }
FourNumbers NumbersIn(const XVec2& v) { return Widened(v.x, v.y); }
FourNumbers NumbersIn(const XVec3& v) { return Widened(v.x, v.y, v.z); }
FourNumbers NumbersIn(const XVec4& v) { return Widened(v.x, v.y, v.z, v.w); }
FourNumbers NumbersIn(std::int32_t v) { return Widened(v); }
FourNumbers NumbersIn(const XInt2& v) { return Widened(v.x, v.y); }
FourNumbers NumbersIn(const XInt3& v) { return Widened(v.x, v.y, v.z); }
FourNumbers NumbersIn(const XInt4& v) { return Widened(v.x, v.y, v.z, v.w); }
FourNumbers NumbersIn(const XRgba& c) { return Widened(c.r, c.g, c.b, c.a); }

template <class Number>
Number Narrowed(double number) {
    if constexpr (std::is_integral_v<Number>) {
        using Limits = std::numeric_limits<Number>;
        number = std::isnan(number) ? 0 : std::clamp<double>(number, Limits::min(), Limits::max());
    }
    return static_cast<Number>(number);
}

/// Calls `use` with the value, or with the array's element if it has one at `index`.
template <class Use>
void VisitElement(const XExtraAttribute& attribute, std::uint32_t index, Use use) {
    if (attribute.IsArray() && index >= attribute.GetNumElements()) return;
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (ValueList<T>) {
                use(value[index]);
            } else {
                use(value);
            }
        },
        attribute.GetValue());
}

template <class... Number>
void ReadComponents(const XExtraAttribute& attribute, std::uint32_t index, Number&... components) {
    VisitElement(attribute, index, [&](const auto& element) {
        const FourNumbers numbers = NumbersIn(element);
        std::size_t next = 0;
        ((components = Narrowed<Number>(numbers[next++])), ...);
    });
}

template <class Wanted>
void ReadOrDefault(const XExtraAttribute& attribute, std::uint32_t index, Wanted& value) {
    VisitElement(attribute, index, [&]<class T>(const T& element) {
        if constexpr (std::is_same_v<T, Wanted>) {
            value = element;
        } else {
            value = Wanted{};
        }
    });
}

bool CountsAsZero(double number) {
    constexpr float kLeastTrueNumber = 0.0001f;
    return std::abs(number) < kLeastTrueNumber;
}

}  // namespace

void XExtraAttribute::GetInt(std::uint32_t index, std::int32_t& value) const {
    ReadComponents(*this, index, value);
}

void XExtraAttribute::GetInt2(std::uint32_t index, XInt2& value) const {
    ReadComponents(*this, index, value.x, value.y);
}

void XExtraAttribute::GetInt3(std::uint32_t index, XInt3& value) const {
    ReadComponents(*this, index, value.x, value.y, value.z);
}

void XExtraAttribute::GetFloat(std::uint32_t index, float& value) const {
    ReadComponents(*this, index, value);
}

void XExtraAttribute::GetFloat2(std::uint32_t index, XVec2& value) const {
    ReadComponents(*this, index, value.x, value.y);
}

void XExtraAttribute::GetFloat3(std::uint32_t index, XVec3& value) const {
    ReadComponents(*this, index, value.x, value.y, value.z);
}

void XExtraAttribute::GetColour(std::uint32_t index, XRgba& value) const {
    VisitElement(*this, index, [&]<class T>(const T& element) {
        const FourNumbers numbers = NumbersIn(element);
        const auto at = [&](std::size_t i) {
            return Narrowed<float>(numbers[std::is_arithmetic_v<T> ? 0 : i]);
        };
        value = {at(0), at(1), at(2), at(3)};
    });
}

void XExtraAttribute::GetBool(std::uint32_t index, bool& value) const {
    VisitElement(*this, index, [&]<class T>(const T& element) {
        if constexpr (std::is_integral_v<T>) {
            value = element != 0;
        } else {
            const FourNumbers numbers = NumbersIn(element);
            value = !std::is_same_v<T, XRgba> && !std::all_of(numbers.begin(), numbers.end(), CountsAsZero);
        }
    });
}

void XExtraAttribute::GetString(std::uint32_t index, std::string& value) const {
    ReadOrDefault(*this, index, value);
}

void XExtraAttribute::GetMatrix(std::uint32_t index, XMat44& value) const {
    ReadOrDefault(*this, index, value);
}

}  // namespace YRT
