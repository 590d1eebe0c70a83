#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace YRT {

class XBase;

/// The nodes of a model by name. It refers to each node's own text, which must stay as it is while listed.
class NameTable {
public:
    XBase* Find(std::string_view name) const;
    /// False, with nothing changed, when the name is held.
    bool Insert(std::string_view name, XBase* node);
    void Erase(std::string_view name);

    /// `stem` followed by the lowest number from 1 that makes a free name.
    std::string FreeNumberedName(const std::string& stem);
    /// The nodes in byte-wise order of their names. Good until the table changes.
    const std::vector<XBase*>& InOrder() const;

private:
    /// Spares the search for a number from starting at 1 each time.
    struct Numbers {
        std::uint32_t next = 1;         ///< all below were held when tried
        std::set<std::uint32_t> freed;  ///< and these have been given up since
    };

    struct Slot {
        std::string_view name;
        XBase* node = nullptr;  ///< null in a free slot
        std::size_t hash = 0;
    };

    /// The slot that holds the name, or else the free one where it belongs.
    std::size_t SlotOf(std::string_view name, std::size_t hash) const;
    std::size_t After(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    void Place(const Slot& entry) { slots_[SlotOf(entry.name, entry.hash)] = entry; }

    // Open addressing, in a power of two of slots: a linked table misses the cache too often in a large
    // scene.
    std::vector<Slot> slots_ = std::vector<Slot>(16);
    std::size_t size_ = 0;
    std::unordered_map<std::string, Numbers> numbers_;
    mutable std::vector<XBase*> ordered_;  // empty when out of date
};

}  // namespace YRT
