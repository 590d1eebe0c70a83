#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// A free-form deformation: what takes a base lattice to a deformed one.
class XFFD final : public NodeClass<XFFD, XDeformer, XFn::kFFD> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    // Each setter also tells the deformed lattice, unless it is given null.

    XBaseLattice* GetBaseLattice() const;
    bool SetBaseLattice(const XBase* lattice);
    XLattice* GetDeformLattice() const;
    bool SetDeformLattice(const XBase* lattice);

    void Copy(const XBase* source) override;
    void PreDelete(XNodeIdSet& doomed) override { DeleteParts({base_, deformed_}, doomed); }
    /// It cannot stay without either lattice.
    bool NodeDeath(XNodeId id) override;

private:
    friend NodeClass;
    static FieldList Fields();

    XNodeId base_ = 0;
    XNodeId deformed_ = 0;
};

using XFFDProperties = ClassProperties<XFFD>;

}  // namespace YRT
