#include <YRT/Core/NameTable.h>

#include <algorithm>
#include <charconv>

namespace YRT {

XBase* NameTable::Find(std::string_view name) const {
    const auto found = nodes_.find(name);
    return found == nodes_.end() ? nullptr : found->second;
}

bool NameTable::Insert(std::string_view name, XBase* node) {
    ordered_.clear();
    return nodes_.try_emplace(name, node).second;
}

void NameTable::Erase(std::string_view name) {
    ordered_.clear();
    nodes_.erase(name);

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
    if (ordered_.size() != nodes_.size()) {
        std::vector<std::pair<std::string_view, XBase*>> entries(nodes_.begin(), nodes_.end());
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        ordered_.reserve(entries.size());
        for (const auto& entry : entries) ordered_.push_back(entry.second);
    }
    return ordered_;
}

}  // namespace YRT
