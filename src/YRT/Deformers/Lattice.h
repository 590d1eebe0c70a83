#pragma once

#include <YRT/Geometry/Geometry.h>

namespace YRT {

/// The deformed lattice of an FFD. Its points are the lattice points.
class XLattice final : public NodeClass<XLattice, XGeometry, XFn::kLattice> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    void GetDivisions(std::uint32_t& s, std::uint32_t& t, std::uint32_t& u) const;
    void SetDivisions(std::uint32_t s, std::uint32_t t, std::uint32_t u);

    // Neither files nor copies hold these two links. The FFD's setters and PostLoad make them.

    XFFD* GetFFD() const;
    XBaseLattice* GetBaseLattice() const;

    void PostLoad() override;
    /// It cannot stay without its FFD or its base lattice.
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    friend class XFFD;
    static FieldList Fields();

    XNodeId baseLattice_ = 0;
    XNodeId ffd_ = 0;
    std::uint32_t divisionsS_ = 0;
    std::uint32_t divisionsT_ = 0;
    std::uint32_t divisionsU_ = 0;
};

using XLatticeProperties = ClassProperties<XLattice>;

}  // namespace YRT
