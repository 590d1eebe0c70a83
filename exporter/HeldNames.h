#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace YRTExport {

/// The names and paths that an export has met, each held once, with the id that each has been given. Paths
/// of deep hierarchies are long, so every other index of the export refers to the names held here: they keep
/// their place for as long as this lives.
class HeldNames {
public:
    /// The held name and its id, 0 while it has none.
    using Entry = std::pair<const std::string, int>;

    /// Adds the name, without an id, if it is new.
    Entry& Hold(std::string_view name) {
        const auto found = entries_.find(name);
        return found != entries_.end() ? *found : *entries_.try_emplace(std::string(name), 0).first;
    }
    /// Null for a name that has never been held.
    Entry* Find(std::string_view name) {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : &*found;
    }
    const Entry* Find(std::string_view name) const { return const_cast<HeldNames*>(this)->Find(name); }
    /// Takes every id away, and keeps the names for whatever still refers to them.
    void ForgetIds() {
        for (Entry& entry : entries_) entry.second = 0;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, int, Hash, std::equal_to<>> entries_;
};

}  // namespace YRTExport
