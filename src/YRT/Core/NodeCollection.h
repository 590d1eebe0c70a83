#pragma once

#include <YRT/Core/NodeClass.h>

namespace YRT {

/// An ordered group of nodes, which it does not own: the base of layers and sets.
class XNodeCollection : public NodeClass<XNodeCollection, XBase, XFn::kNodeCollection> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// Takes each node of this model once.
    void SetItems(const XNodeList& nodes);
    /// The members that the model still has.
    void GetItems(XNodeList& nodes) const;
    std::uint32_t GetNumItems() const { return static_cast<std::uint32_t>(items_.size()); }
    XBase* GetItem(std::size_t index) const { return Resolve(ElementOr(items_, index)); }

    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XIndexArray items_;
};

using XNodeCollectionProperties = ClassProperties<XNodeCollection>;

}  // namespace YRT
