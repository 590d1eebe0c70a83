#pragma once

#include <YRT/Core/NodeClass.h>
#include <YRT/Shading/ShadingInput.h>

#include <optional>

namespace YRT {

/// The base of materials, textures and 2D placements. Their inputs join them into a network.
class XShadingNode : public NodeClass<XShadingNode, XBase, XFn::kShadingNode> {
public:
    using NodeClass::NodeClass;

    /// Every input of the node, the base classes' first. Good until layers or keys come or go.
    std::vector<const XShadingInput*> GetShadingInputs() const;
    /// How many inputs of other shading nodes, but for the node `skipped`, are connected to this one.
    std::uint32_t CountReferences(std::optional<XNodeId> skipped = {}) const;

    bool ReadChunk(TextReader& in) override;
    bool DoData(XFileIO& io) override;
    void Copy(const XBase* source) override;
    /// Adds the connected materials and textures that no other shading node uses.
    void PreDelete(XNodeIdSet& doomed) override;
    bool NodeDeath(XNodeId id) override;

protected:
    using InputList = std::vector<XShadingInput*>;

    /// Appends the parent's inputs and then the class's own. The list is made anew for each use, so
    /// it never points to a record that has moved.
    virtual void ListInputs(InputList& /*inputs*/) {}

    XShadingNode* SourceOf(const XShadingInput& input) const { return Resolve<XShadingNode>(input.node); }
    /// Connects a node of this model that is of `type`, or none for null. Refuses any other node.
    bool Connect(XShadingInput& input, const XBase* node, Type type = kShadingNode);
};

}  // namespace YRT
