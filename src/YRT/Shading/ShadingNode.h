#pragma once

#include <YRT/Core/NodeClass.h>

namespace YRT {

/// The base of materials, textures and 2D placements.
class XShadingNode : public NodeClass<XShadingNode, XBase, XFn::kShadingNode> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
