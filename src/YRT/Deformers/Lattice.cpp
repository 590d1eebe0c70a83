#include <YRT/Deformers/Lattice.h>

#include <YRT/Core/Model.h>
#include <YRT/Deformers/BaseLattice.h>
#include <YRT/Deformers/FFD.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

void IndexFfdsByLattice(const XModel& model, LinkIndex<XFFD>& index) {
    for (XBase* node : model.GetNodes()) {
        if (auto* ffd = NodeCast<XFFD>(node)) index[IdOf(ffd->GetDeformLattice())].push_back(ffd);
    }
}

}  // namespace

FieldList XLattice::Fields() {
    static constexpr Field kFields[] = {
        Member<&XLattice::divisionsS_>("divisions_s"),
        Member<&XLattice::divisionsT_>("divisions_t"),
        Member<&XLattice::divisionsU_>("divisions_u"),
    };
    return kFields;
}

const XBaseProperties& XLattice::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(4, "divisions_s").Member<&XLattice::divisionsS_>(),
        Property<std::int32_t>(5, "divisions_t").Member<&XLattice::divisionsT_>(),
        Property<std::int32_t>(6, "divisions_u").Member<&XLattice::divisionsU_>(),
        Property<XBase*>(7, "ffd", kPropReadOnly, kFFD).Get<&XLattice::GetFFD>(),
        Property<XBase*>(8, "base_lattice", kPropReadOnly, kBaseLattice).Get<&XLattice::GetBaseLattice>(),
    };
    static const XLatticeProperties properties(XGeometry::Properties(), kRows);
    return properties;
}

void XLattice::GetDivisions(std::uint32_t& s, std::uint32_t& t, std::uint32_t& u) const {
    s = divisionsS_;
    t = divisionsT_;
    u = divisionsU_;
}

void XLattice::SetDivisions(std::uint32_t s, std::uint32_t t, std::uint32_t u) {
    divisionsS_ = s;
    divisionsT_ = t;
    divisionsU_ = u;
}

XFFD* XLattice::GetFFD() const { return Resolve<XFFD>(ffd_); }

XBaseLattice* XLattice::GetBaseLattice() const { return Resolve<XBaseLattice>(baseLattice_); }

void XLattice::PostLoad() {
    XGeometry::PostLoad();
    const auto ffds = GetModel()->FindReferrers(GetID(), IndexFfdsByLattice);
    if (ffds.empty() || ffds.front()->GetDeformLattice() != this) return;  // files can repeat an id
    ffd_ = ffds.front()->GetID();
    baseLattice_ = IdOf(ffds.front()->GetBaseLattice());
}

bool XLattice::NodeDeath(XNodeId id) { return id != baseLattice_ && id != ffd_ && XGeometry::NodeDeath(id); }

}  // namespace YRT
