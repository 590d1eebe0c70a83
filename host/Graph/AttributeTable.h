#pragma once

#include <string_view>
#include <unordered_map>

#include "host/Graph/Attribute.h"

namespace host {

/// Attributes and their descendants, in order and by either name.
class AttributeTable {
public:
    /// Throws, and adds nothing, when a name is illegal, or taken here or in `other`.
    void Add(const std::shared_ptr<Attribute>& attribute, const AttributeTable* other = nullptr);

    const Attribute* Find(std::string_view name) const;
    const std::vector<std::shared_ptr<Attribute>>& All() const { return all_; }

private:
    std::vector<std::shared_ptr<Attribute>> all_;
    std::unordered_map<std::string_view, const Attribute*> byName_;
};

}  // namespace host
