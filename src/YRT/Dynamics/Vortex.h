#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that whirls particles about an axis.
class XVortex final : public NodeClass<XVortex, XField, XFn::kVortex> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    const XVec3& GetAxis() const { return axis_; }
    bool SetAxis(const XVec3& value) {
        axis_ = value;
        return true;
    }

private:
    friend NodeClass;
    static FieldList Fields();

    XVec3 axis_;
};

using XVortexProperties = ClassProperties<XVortex>;

}  // namespace YRT
