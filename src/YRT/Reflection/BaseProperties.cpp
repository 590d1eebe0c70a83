#include <YRT/Reflection/BaseProperties.h>

#include <YRT/Core/Base.h>

namespace YRT {

const PropertyDescriptor& XBaseProperties::Describe(int id) const {
    static constexpr PropertyDescriptor kUnlisted{kPropNone, "", 0, 0, XFn::kBase};
    for (const XBaseProperties* level = this; level; level = level->parent_) {
        for (const PropertyDescriptor& row : level->rows_) {
            if (row.id == id) return row;
        }
    }
    return kUnlisted;
}

int XBaseProperties::GetPropertyId(std::string_view name) const {
    for (const XBaseProperties* level = this; level; level = level->parent_) {
        for (const PropertyDescriptor& row : level->rows_) {
            if (row.name == name) return row.id;
        }
    }
    return 0;
}

int XBaseProperties::GetNumProperties() const {
    for (const XBaseProperties* level = this; level; level = level->parent_) {
        if (!level->rows_.empty()) return level->rows_.back().id;
    }
    return 0;
}

// Each class tests the node before it looks at its rows, so that a node of another class is refused
// whichever id is asked, also one that a parent class serves.
template <class Operation>
Operation XBaseProperties::Serve(Operation PropertyDescriptor::*operation, PropertyType type,
                                 const XBase* node, int id) const {
    if (!node) return nullptr;
    for (const XBaseProperties* level = this; level; level = level->parent_) {
        if (!node->HasFn(level->nodeType_)) return nullptr;
        for (const PropertyDescriptor& row : level->rows_) {
            if (row.id == id && row.type == type && row.*operation) return row.*operation;
        }
    }
    return nullptr;
}

bool XBaseProperties::Get(PropertyType type, const XBase* node, int id, void* value) const {
    const auto get = Serve(&PropertyDescriptor::get, type, node, id);
    return get && get(*node, value);
}

bool XBaseProperties::Set(PropertyType type, XBase* node, int id, const void* value) const {
    const auto set = Serve(&PropertyDescriptor::set, type, node, id);
    return set && set(*node, value);
}

}  // namespace YRT
