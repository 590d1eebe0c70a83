#pragma once

#include <YRT/Core/NodeCollection.h>

namespace YRT {

/// Nodes that are rendered together.
class XRenderLayer final : public NodeClass<XRenderLayer, XNodeCollection, XFn::kRenderLayer> {
public:
    using NodeClass::NodeClass;

    /// Takes the items of any collection.
    void Copy(const XBase* source) override { XNodeCollection::Copy(source); }
};

}  // namespace YRT
