#pragma once

#include <YRT/Core/Arrays.h>

#include <span>

namespace YRT {

/// Many short lists of indices, held end to end so that none needs an allocation of its own.
class XIndexLists {
public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    /// Good until a list is added.
    std::span<const std::uint32_t> operator[](std::size_t list) const {
        const std::uint32_t start = list == 0 ? 0 : ends_[list - 1];
        return {indices_.data() + start, ends_[list] - start};
    }

    /// Adds a list of `count` zeros, and hands it out to be filled.
    std::span<std::uint32_t> Add(std::size_t count);
    /// `indices` must not be one of these lists.
    void Add(std::span<const std::uint32_t> indices);

private:
    XIndexArray indices_;
    XIndexArray ends_;
};

}  // namespace YRT
