#pragma once

#include <YRT/Math/Mat44.h>
#include <YRT/Math/Quat.h>
#include <YRT/Math/Rgba.h>
#include <YRT/Math/Vec.h>
#include <qvtl/vector.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

namespace YRT {

class XBase;
class XInstance;

using XNodeList = qvtl::vector<XBase*>;
using XInstanceList = qvtl::vector<XInstance*>;
using XIndexArray = qvtl::vector<std::uint32_t>;
using XNameArray = qvtl::vector<std::string>;
using XFloatArray = qvtl::vector<float>;
using XVec3Array = qvtl::vector<XVec3>;

/// Appends in constant time on average, which `push_back` alone does not.
template <class T>
void Append(qvtl::vector<T>& list, std::type_identity_t<T> value) {
    list.reserve_ahead();
    list.push_back(std::move(value));
}

/// Removes the first element that equals `value`, and tells whether there was one.
template <class List, class Value>
bool EraseFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The element at `index`, or `fallback` past the end: files may hold parallel lists of unequal length.
template <class List>
typename List::value_type ElementOr(const List& list, std::size_t index,
                                    typename List::value_type fallback = {}) {
    return index < list.size() ? list[index] : fallback;
}

/// Gives a list `count` elements that the caller will overwrite, or else clear.
template <class List>
void SizeForReading(List& list, std::size_t count) {
    list.clear();
    if constexpr (std::is_trivially_copyable_v<typename List::value_type> &&
                  requires { list.resize_for_overwrite(count); }) {
        list.resize_for_overwrite(count);
    } else {
        list.resize(count);
    }
}

}  // namespace YRT
