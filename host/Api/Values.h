#pragma once

// Between the API's value types and the standard library's.

#include <maya/MString.h>
#include <maya/detail/Array.h>

#include <string_view>

namespace host {

struct ArrayAccess {
    template <class A>
    static auto& Of(A& array) {
        return array.items_;
    }
};

/// The vector behind an M...Array.
template <class T>
std::vector<T>& Items(Array<T>& array) {
    return ArrayAccess::Of(array);
}
template <class T>
const std::vector<T>& Items(const Array<T>& array) {
    return ArrayAccess::Of(array);
}

inline std::string_view View(const MString& text) { return {text.asChar(), text.length()}; }
inline MString ToMString(std::string_view text) { return {text.data(), static_cast<int>(text.size())}; }

}  // namespace host
