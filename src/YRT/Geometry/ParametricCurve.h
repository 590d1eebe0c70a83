#pragma once

#include <YRT/Geometry/ParametricBase.h>

namespace YRT {

/// The base of the curves.
class XParametricCurve : public NodeClass<XParametricCurve, XParametricBase, XFn::kParametricCurve> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    enum Form : std::uint32_t { kOpen, kClosed, kPeriodic };

    /// A Form, or whatever else a file holds.
    std::uint32_t GetCurveType() const { return curveType_; }
    /// Ignores what is no Form.
    void SetCurveType(std::uint32_t form) {
        if (form <= kPeriodic) curveType_ = form;
    }

private:
    friend NodeClass;
    static FieldList Fields();

    std::uint32_t curveType_ = kOpen;
};

using XParametricCurveProperties = ClassProperties<XParametricCurve>;

}  // namespace YRT
