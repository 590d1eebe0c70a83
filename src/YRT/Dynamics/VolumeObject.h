#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// The base of the simple volumes that bound the effect of a field or a deformer.
class XVolumeObject : public NodeClass<XVolumeObject, XShape, XFn::kVolumeObject> {
public:
    using NodeClass::NodeClass;
};

using XVolumeObjectProperties = ClassProperties<XVolumeObject>;

}  // namespace YRT
