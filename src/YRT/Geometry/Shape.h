#pragma once

#include <YRT/Core/NodeClass.h>

#include <vector>

namespace YRT {

/// Anything that can be placed under a bone.
class XShape : public NodeClass<XShape, XBase, XFn::kShape> {
public:
    using NodeClass::NodeClass;

    /// Replaces `instances` by those that show this shape, in the model's order.
    bool GetObjectInstances(XInstanceList& instances) const;

    void PostLoad() override;
    void PreDelete(XNodeIdSet& doomed) override;
    bool NodeDeath(XNodeId id) override;

private:
    friend class XModel;

    std::vector<std::uint32_t> instances_;
};

using XShapeProperties = ClassProperties<XShape>;

}  // namespace YRT
