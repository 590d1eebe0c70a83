#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Moves and turns a transform as if it were a child of the targets.
class XParentConstraint final : public NodeClass<XParentConstraint, XConstraint, XFn::kParentConstraint> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
