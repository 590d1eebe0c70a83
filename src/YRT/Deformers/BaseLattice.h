#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// The undeformed box of an FFD.
class XBaseLattice final : public NodeClass<XBaseLattice, XShape, XFn::kBaseLattice> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetXSize() const { return xSize_; }
    void SetXSize(float value) { xSize_ = value; }
    float GetYSize() const { return ySize_; }
    void SetYSize(float value) { ySize_ = value; }
    float GetZSize() const { return zSize_; }
    void SetZSize(float value) { zSize_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    float xSize_ = 1;
    float ySize_ = 1;
    float zSize_ = 1;
};

using XBaseLatticeProperties = ClassProperties<XBaseLattice>;

}  // namespace YRT
