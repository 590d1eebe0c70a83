#pragma once

#include <YRT/Geometry/ParametricSurface.h>

namespace YRT {

/// A patch of Bezier control vertices, four by four unless told otherwise.
class XBezierPatch final : public NodeClass<XBezierPatch, XParametricSurface, XFn::kBezierPatch> {
public:
    explicit XBezierPatch(XModel* model) : NodeClass(model) { numCvsU_ = numCvsV_ = 4; }
};

}  // namespace YRT
