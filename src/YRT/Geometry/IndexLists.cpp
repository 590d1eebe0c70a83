#include <YRT/Geometry/IndexLists.h>

#include <limits>
#include <new>

namespace YRT {

std::span<std::uint32_t> XIndexLists::Add(std::size_t count) {
    const std::size_t start = indices_.size();
    if (count > std::numeric_limits<std::uint32_t>::max() - start) throw std::bad_alloc();
    indices_.reserve_ahead(count);
    Append(ends_, static_cast<std::uint32_t>(start + count));
    return {indices_.insert(indices_.end(), count, 0), count};
}

void XIndexLists::Add(std::span<const std::uint32_t> indices) {
    std::copy(indices.begin(), indices.end(), Add(indices.size()).begin());
}

}  // namespace YRT
