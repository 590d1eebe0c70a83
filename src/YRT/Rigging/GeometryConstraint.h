#pragma once

#include <YRT/Rigging/Constraint.h>

namespace YRT {

/// Keeps a transform on the surface of the targets.
class XGeometryConstraint final
    : public NodeClass<XGeometryConstraint, XConstraint, XFn::kGeometryConstraint> {
public:
    using NodeClass::NodeClass;
};

}  // namespace YRT
