#include <YRT/Deformers/FFD.h>

#include <YRT/Core/Model.h>
#include <YRT/Deformers/BaseLattice.h>
#include <YRT/Deformers/Lattice.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XFFD::Fields() {
    static constexpr Field kFields[] = {
        Member<&XFFD::base_>("base"),
        Member<&XFFD::deformed_>("deformed"),
    };
    return kFields;
}

const XBaseProperties& XFFD::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XBase*>(3, "base_lattice", 0, kBaseLattice)
            .Get<&XFFD::GetBaseLattice>()
            .SetChecked<&XFFD::SetBaseLattice>(),
        Property<XBase*>(4, "deform_lattice", 0, kLattice)
            .Get<&XFFD::GetDeformLattice>()
            .SetChecked<&XFFD::SetDeformLattice>(),
    };
    static const XFFDProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

XBaseLattice* XFFD::GetBaseLattice() const { return Resolve<XBaseLattice>(base_); }

bool XFFD::SetBaseLattice(const XBase* lattice) {
    if (!SetLink(base_, lattice, kBaseLattice)) return false;
    if (XLattice* deformed = GetDeformLattice(); deformed && lattice) deformed->baseLattice_ = base_;
    return true;
}

XLattice* XFFD::GetDeformLattice() const { return Resolve<XLattice>(deformed_); }

bool XFFD::SetDeformLattice(const XBase* lattice) {
    if (!SetLink(deformed_, lattice, kLattice)) return false;
    GetModel()->LinksChanged();
    if (XLattice* deformed = GetDeformLattice()) {
        deformed->baseLattice_ = base_;
        deformed->ffd_ = GetID();
    }
    return true;
}

void XFFD::Copy(const XBase* source) {
    NodeClass::Copy(source);
    GetModel()->LinksChanged();
}

bool XFFD::NodeDeath(XNodeId id) { return id != base_ && id != deformed_ && XDeformer::NodeDeath(id); }

}  // namespace YRT
