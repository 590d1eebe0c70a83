#include <YRT/Shading/Texture.h>

#include <YRT/IO/Fields.h>
#include <YRT/Shading/TexPlacement2D.h>

namespace YRT {

XTexture::XTexture(XModel* model, std::size_t numSlots) : NodeClass(model) { slots_.resize(numSlots); }

FieldList XTexture::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XTexture::slots_>(),
    };
    return kFields;
}

XTexPlacement2D* XTexture::GetInput(std::size_t index) const {
    return Resolve<XTexPlacement2D>(ElementOr(slots_, index));
}

bool XTexture::SetInput(const XBase* placement, std::size_t index) {
    if (index >= slots_.size() || (placement && !placement->HasFn(kTexPlacement2D))) return false;
    slots_[index] = IdOf(placement);
    return true;
}

bool XTexture::NodeDeath(XNodeId id) {
    if (const auto slot = std::find(slots_.begin(), slots_.end(), id); slot != slots_.end()) *slot = 0;
    return XShadingNode::NodeDeath(id);
}

}  // namespace YRT
