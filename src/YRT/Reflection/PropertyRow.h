#pragma once

#include <YRT/Core/Base.h>
#include <YRT/Reflection/BaseProperties.h>

#include <type_traits>

// What a node class's source file needs to list its properties.

namespace YRT {

template <class Value>
inline constexpr PropertyType kPropertyTypeOf = kPropNone;
// clang-format off
template <> inline constexpr PropertyType kPropertyTypeOf<bool> = kPropBool;
template <> inline constexpr PropertyType kPropertyTypeOf<float> = kPropFloat;
template <> inline constexpr PropertyType kPropertyTypeOf<std::uint32_t> = kPropUnsigned;
template <> inline constexpr PropertyType kPropertyTypeOf<std::int32_t> = kPropInt;
template <> inline constexpr PropertyType kPropertyTypeOf<XVec3> = kPropVector3;
template <> inline constexpr PropertyType kPropertyTypeOf<XMat44> = kPropMatrix;
template <> inline constexpr PropertyType kPropertyTypeOf<XRgba> = kPropColour;
template <> inline constexpr PropertyType kPropertyTypeOf<std::string> = kPropString;
template <> inline constexpr PropertyType kPropertyTypeOf<XBase*> = kPropNode;
template <> inline constexpr PropertyType kPropertyTypeOf<XQuat> = kPropQuaternion;
template <> inline constexpr PropertyType kPropertyTypeOf<XFloatArray> = kPropFloatArray;
template <> inline constexpr PropertyType kPropertyTypeOf<XVec3Array> = kPropVector3Array;
template <> inline constexpr PropertyType kPropertyTypeOf<XIndexArray> = kPropIndexList;
template <> inline constexpr PropertyType kPropertyTypeOf<XNodeList> = kPropNodeList;
// clang-format on

namespace detail {

/// The class that a pointer to a member belongs to.
template <class Class, class Type>
Class* ClassOf(Type Class::*);
template <auto Accessor>
using NodeOf = std::remove_pointer_t<decltype(ClassOf(Accessor))>;

/// The class that a lambda takes first.
template <class Lambda, class Result, class Node, class... Rest>
std::remove_const_t<Node>* FirstOf(Result (Lambda::*)(Node&, Rest...) const);
template <class Lambda>
using NodeTakenBy = std::remove_pointer_t<decltype(FirstOf(&Lambda::operator()))>;

/// What a setter takes.
template <class Result, class Class, class Parameter>
Parameter ParameterOf(Result (Class::*)(Parameter));

template <auto Accessor, class Value>
bool GetThrough(const XBase& base, void* out) {
    const auto& node = static_cast<const NodeOf<Accessor>&>(base);
    Value& value = *static_cast<Value*>(out);
    if constexpr (std::is_member_object_pointer_v<decltype(Accessor)>) {
        value = static_cast<Value>(node.*Accessor);
    } else if constexpr (requires { (node.*Accessor)(); }) {
        value = static_cast<Value>((node.*Accessor)());
    } else {
        value = Value{};
        (node.*Accessor)(value);
    }
    return true;
}

template <auto Accessor, class Value, bool kChecked>
bool SetThrough(XBase& base, const void* in) {
    auto& node = static_cast<NodeOf<Accessor>&>(base);
    const Value& value = *static_cast<const Value*>(in);
    if constexpr (std::is_member_object_pointer_v<decltype(Accessor)>) {
        node.*Accessor = static_cast<std::remove_reference_t<decltype(node.*Accessor)>>(value);
    } else if constexpr (kChecked) {
        return (node.*Accessor)(value);
    } else if constexpr (std::is_integral_v<Value>) {
        (node.*Accessor)(static_cast<decltype(ParameterOf(Accessor))>(value));
    } else {
        (node.*Accessor)(value);
    }
    return true;
}

}  // namespace detail

/// A row of a property table, for values of one C++ type. Alone it is declared and not served:
///
///     Property<float>(2, "envelope_weight", kPropAnimatable).Member<&XDeformer::envelopeWeight_>(),
///     Property<XNodeList>(1, "items", kPropArray, kBone).Get<&X::GetItems>().Set<&X::SetItems>(),
///     Property<XVec3>(2, "scale").Get([](const XBone& bone) { return bone.GetScale(false); }),
template <class Value>
struct Property : PropertyDescriptor {
    static_assert(kPropertyTypeOf<Value> != kPropNone);

    constexpr Property(int number, std::string_view word, int flagBits = 0, XFn::Type referenced = XFn::kBase)
        : PropertyDescriptor{kPropertyTypeOf<Value>, word, number, flagBits, referenced} {}

    /// Gets and sets a data member.
    template <auto Data>
    constexpr Property Member() {
        return Get<Data>().template Set<Data>();
    }

    /// Gets from a data member, or a getter that returns the value or fills a list.
    template <auto Accessor>
    constexpr Property Get() {
        get = detail::GetThrough<Accessor, Value>;
        return *this;
    }
    template <class Lambda>
    constexpr Property Get(Lambda) {
        get = [](const XBase& node, void* out) {
            *static_cast<Value*>(out) =
                static_cast<Value>(Lambda{}(static_cast<const detail::NodeTakenBy<Lambda>&>(node)));
            return true;
        };
        return *this;
    }

    /// Sets a data member, or calls a setter and ignores what it answers.
    template <auto Accessor>
    constexpr Property Set() {
        set = detail::SetThrough<Accessor, Value, false>;
        return *this;
    }
    /// Calls a setter and passes on what it answers.
    template <auto Accessor>
    constexpr Property SetChecked() {
        set = detail::SetThrough<Accessor, Value, true>;
        return *this;
    }
    /// Calls a lambda and passes on its answer, if it gives one.
    template <class Lambda>
    constexpr Property Set(Lambda) {
        set = [](XBase& base, const void* in) {
            auto& node = static_cast<detail::NodeTakenBy<Lambda>&>(base);
            const Value& value = *static_cast<const Value*>(in);
            if constexpr (std::is_void_v<decltype(Lambda{}(node, value))>) {
                Lambda{}(node, value);
                return true;
            } else {
                return Lambda{}(node, value);
            }
        };
        return *this;
    }
};

}  // namespace YRT
