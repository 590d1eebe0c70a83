#pragma once

#include <YRT/Shading/ShadingNode.h>

namespace YRT {

/// The base of the textures. It holds no image but slots for the 2D placements that name one.
/// Text holds only the slots that a derived class has a word for.
class XTexture : public NodeClass<XTexture, XShadingNode, XFn::kTexture> {
public:
    explicit XTexture(XModel* model, std::size_t numSlots = 0);

    std::uint32_t GetNumInputs() const { return static_cast<std::uint32_t>(slots_.size()); }
    XTexPlacement2D* GetInput(std::size_t index) const;
    /// Null empties the slot. Refuses a slot that does not exist, and what is no 2D placement.
    bool SetInput(const XBase* placement, std::size_t index);

    /// Empties only the first slot that holds the node.
    bool NodeDeath(XNodeId id) override;

protected:
    XIndexArray slots_;

private:
    friend NodeClass;
    static FieldList Fields();
};

using XTextureProperties = ClassProperties<XTexture>;

}  // namespace YRT
