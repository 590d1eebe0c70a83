#pragma once

#include <YRT/Core/NodeClass.h>

namespace YRT {

/// Stands for the hardware shader that a material names. It is no shading node.
class XHwShaderNode : public NodeClass<XHwShaderNode, XBase, XFn::kHwShaderNode> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
