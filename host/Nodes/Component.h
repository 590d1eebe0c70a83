#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Graph/Data.h"
#include "host/Graph/Node.h"

namespace host {

/// Some points or faces of a shape. Points count as `MItGeometry` counts them, whatever the kind of shape.
class Component final : public Object {
public:
    explicit Component(MFn::Type kind, std::vector<int> indices = {})
        : elements(std::move(indices)), kind_(kind) {}

    MFn::Type ApiType() const override { return kind_; }
    bool HasFn(MFn::Type type) const override;

    std::vector<int> elements;

private:
    MFn::Type kind_;
};

/// How many components of that kind a shape has. Throws when it has no such kind.
int ComponentCount(Node& shape, MFn::Type kind);
/// Throws unless the shape has all of them.
void CheckComponent(Node& shape, const Component& component);

/// The first and last of some consecutive indices.
struct IndexRange {
    int first, last;
    bool operator==(const IndexRange&) const = default;
};

/// Reads "3", "3:5" or "*" among `count` indices. Empty for any other text and for indices out of range.
std::optional<IndexRange> ParseIndexRange(std::string_view range, int count);

/// For a node type's `component` hook: reads "<word>[3]", "<word>[3:5]" and "<word>[*]". Null for any
/// other text and for indices that the shape lacks.
std::shared_ptr<Component> ParseComponent(Node& shape, std::string_view text, std::string_view word,
                                          MFn::Type kind);
/// The same for components named by row and column, "<word>[0:2][*]", of which each row has `columns`.
std::shared_ptr<Component> ParseGridComponent(Node& shape, std::string_view text, std::string_view word,
                                              MFn::Type kind, int columns);

/// The bracketed ranges that name the elements, in their order: "[3:5]", or "[0:1][2]" by row and column
/// when `columns` is above 0.
std::vector<std::string> SpellIndices(const std::vector<int>& elements, int columns);

/// The names of the components without the shape's: "vtx[3:5]", "cv[0][2]" or "f[1]", as sets list them.
std::vector<std::string> SpellComponent(Node& shape, const Component& component);

/// The value of a "componentList" attribute: the components as a saved scene lists them, where "vtx[*]"
/// stands for every point of the shape.
using ComponentListData = DataOf<std::vector<std::string>, MFn::kComponentListData>;
std::shared_ptr<ComponentListData> ComponentListOf(Node& shape, const Component& component);

}  // namespace host
