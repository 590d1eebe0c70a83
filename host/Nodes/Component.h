#pragma once

#include <string_view>
#include <vector>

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

/// For a node type's `component` hook: reads "<word>[3]", "<word>[3:5]" and "<word>[*]". Null for any
/// other text and for indices that the shape lacks.
std::shared_ptr<Component> ParseComponent(Node& shape, std::string_view text, std::string_view word,
                                          MFn::Type kind);

}  // namespace host
