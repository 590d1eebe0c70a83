#pragma once

#include <YRT/Core/NodeCollection.h>

namespace YRT {

/// Nodes that are shown or hidden together.
class XDisplayLayer final : public NodeClass<XDisplayLayer, XNodeCollection, XFn::kDisplayLayer> {
public:
    using NodeClass::NodeClass;

    /// Takes the items of any collection.
    void Copy(const XBase* source) override { XNodeCollection::Copy(source); }
};

}  // namespace YRT
