#include <YRT/Core/NameTable.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace YRT {
namespace {

constexpr std::hash<std::string_view> kNameHash;

}  // namespace

std::size_t NameTable::SlotOf(std::string_view name, std::size_t hash) const {
    std::size_t slot = hash & (slots_.size() - 1);
    while (slots_[slot].node && (slots_[slot].hash != hash || slots_[slot].name != name)) slot = After(slot);
    return slot;
}

XBase* NameTable::Find(std::string_view name) const { return slots_[SlotOf(name, kNameHash(name))].node; }

bool NameTable::Insert(std::string_view name, XBase* node) {
    if (4 * size_ >= 3 * slots_.size()) {
        for (const Slot& entry : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
            if (entry.node) Place(entry);
        }
    }
    const std::size_t hash = kNameHash(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.node) return false;
    slot = {name, node, hash};
    ++size_;
    ordered_.clear();
    return true;
}

void NameTable::Erase(std::string_view name) {
    std::size_t slot = SlotOf(name, kNameHash(name));
    if (!std::exchange(slots_[slot], {}).node) return;
    // A search stops at a free slot, so the entries behind this one are placed again.
    for (slot = After(slot); slots_[slot].node; slot = After(slot)) Place(std::exchange(slots_[slot], {}));
    --size_;
    ordered_.clear();

    // "a12" frees number 2 of the stem "a1" and number 12 of the stem "a".
    for (std::size_t stem = name.size(); stem-- > 0;) {
        std::uint32_t number = 0;
        if (std::from_chars(name.data() + stem, name.data() + name.size(), number).ec != std::errc{}) break;
        if (name[stem] == '0') continue;
        const auto found = numbers_.find(std::string(name.substr(0, stem)));
        if (found != numbers_.end() && number < found->second.next) found->second.freed.insert(number);
    }
}

std::string NameTable::FreeNumberedName(const std::string& stem) {
    Numbers& numbers = numbers_[stem];
    for (auto& freed = numbers.freed; !freed.empty(); freed.erase(freed.begin())) {
        if (std::string name = stem + std::to_string(*freed.begin()); !Find(name)) return name;
    }
    for (;; ++numbers.next) {
        if (std::string name = stem + std::to_string(numbers.next); !Find(name)) return name;
    }
}

const std::vector<XBase*>& NameTable::InOrder() const {
    if (ordered_.size() != size_) {
        std::vector<Slot> entries;
        entries.reserve(size_);
        std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(entries),
                     [](const Slot& slot) { return slot.node; });
        std::sort(entries.begin(), entries.end(),
                  [](const Slot& a, const Slot& b) { return a.name < b.name; });
        ordered_.reserve(size_);
        for (const Slot& entry : entries) ordered_.push_back(entry.node);
    }
    return ordered_;
}

}  // namespace YRT
