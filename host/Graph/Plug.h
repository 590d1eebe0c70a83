#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "host/Graph/Attribute.h"

namespace host {

class Node;

inline constexpr int kNoIndex = -1;
inline constexpr size_t kMaxArrayDepth = 4;
/// The logical index in each array on the way down to an attribute, outermost first.
using PlugIndices = std::array<int, kMaxArrayDepth>;

/// Orders the plugs of one node: by top attribute, then by element, then by child.
struct PlugKey {
    unsigned root;
    PlugIndices indices;
    unsigned attribute;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that an ordering is compared with is no pointer.
    auto operator<=>(const PlugKey&) const = default;
};

/// How `Plug::PartialName` spells a plug.
struct PlugSpelling {
    bool longNames = false;
    bool fullPath = false;  ///< Also name the compounds that are no arrays: "t.tx" for "tx".
    bool instanceIndices = true;
};

/// One attribute of one node, down to the element. It owns nothing. Steps that make no sense throw.
struct Plug {
    Node* node = nullptr;
    const Attribute* attribute = nullptr;
    PlugIndices indices{kNoIndex, kNoIndex, kNoIndex, kNoIndex};

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const Plug&) const = default;
    PlugKey Key() const { return {attribute->Root().Serial(), indices, attribute->Serial()}; }

    bool IsArray() const { return attribute->row.array && Index() == kNoIndex; }
    bool IsElement() const { return Index() != kNoIndex; }
    bool IsCompound() const { return attribute->Kind() == AttributeKind::kCompound; }
    /// The logical index of an element, else `kNoIndex`.
    int Index() const { return attribute->row.array ? indices[attribute->ArraysAbove()] : kNoIndex; }
    /// Whether every array above it has an index.
    bool IsResolved() const;

    size_t ChildCount() const { return attribute->Children().size(); }
    Plug Child(size_t index) const;
    Plug Child(std::string_view name) const;
    Plug Parent() const;
    /// The array of an element.
    Plug Array() const;
    /// Names the element; it comes to exist when it is set, connected or given to `Materialize`.
    Plug Element(size_t logicalIndex) const;
    /// The logical indices of the elements that exist, ascending.
    const std::vector<int>& Elements() const;
    /// The element after the last that exists.
    Plug NextElement() const;
    /// Makes every element on the way down to this plug exist.
    void Materialize() const;
    /// Gives an array that is indexed by instance, and has no index yet, this one.
    Plug ForInstance(unsigned instance) const;

    std::string PartialName(PlugSpelling spelling = {}) const;
    /// The node's unique name, a dot and the long name.
    std::string Name() const;
};

/// The plug that a text such as "tx", "translate.translateX" or "wl[2].w[0]" names; null when none.
Plug FindPlug(Node& node, std::string_view path);

}  // namespace host
