#include <YRT/Deformers/BaseLattice.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XBaseLattice::Fields() {
    static constexpr Field kFields[] = {
        Member<&XBaseLattice::xSize_>("x_size").Since(4),
        Member<&XBaseLattice::ySize_>("y_size").Since(4),
        Member<&XBaseLattice::zSize_>("z_size").Since(4),
    };
    return kFields;
}

const XBaseProperties& XBaseLattice::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "x_size").Member<&XBaseLattice::xSize_>(),
        Property<float>(2, "y_size").Member<&XBaseLattice::ySize_>(),
        Property<float>(3, "z_size").Member<&XBaseLattice::zSize_>(),
    };
    static const XBaseLatticeProperties properties(XShape::Properties(), kRows);
    return properties;
}

}  // namespace YRT
