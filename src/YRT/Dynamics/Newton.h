#pragma once

#include <YRT/Dynamics/Field.h>

namespace YRT {

/// A field that attracts particles as a mass does.
class XNewton final : public NodeClass<XNewton, XField, XFn::kNewton> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetMinDistance() const { return minDistance_; }
    void SetMinDistance(float value) { minDistance_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float minDistance_ = 0;
};

using XNewtonProperties = ClassProperties<XNewton>;

}  // namespace YRT
