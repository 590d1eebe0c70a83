#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace YRT {

/// Tells whether a mesh has a set of some name, which a load asks for every uv binding of every instance.
/// It is built on the first question, and must be reset whenever the names change.
class SetNameIndex {
public:
    void Reset() { sorted_.clear(); }

    template <class Sets, class NameOf>
    bool Contains(std::string_view name, const Sets& sets, NameOf nameOf) const {
        if (sorted_.empty()) {
            for (const auto& set : sets) sorted_.push_back(nameOf(set));
            std::sort(sorted_.begin(), sorted_.end());
        }
        return std::binary_search(sorted_.begin(), sorted_.end(), name);
    }

private:
    mutable std::vector<std::string> sorted_;
};

}  // namespace YRT
