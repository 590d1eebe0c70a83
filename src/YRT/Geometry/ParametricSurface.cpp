#include <YRT/Geometry/ParametricSurface.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

FieldList XParametricSurface::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XParametricSurface::numCvsU_>(),  BinaryMember<&XParametricSurface::numCvsV_>(),
        BinaryMember<&XParametricSurface::typeU_>(),    BinaryMember<&XParametricSurface::typeV_>(),
        CopiedMember<&XParametricSurface::trimData_>(),
    };
    return kFields;
}

const XBaseProperties& XParametricSurface::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(4, "type_u").Member<&XParametricSurface::typeU_>(),
        Property<std::int32_t>(5, "type_v").Member<&XParametricSurface::typeV_>(),
        Property<std::int32_t>(6, "num_cvs_u").Member<&XParametricSurface::numCvsU_>(),
        Property<std::int32_t>(7, "num_cvs_v").Member<&XParametricSurface::numCvsV_>(),
    };
    static const XParametricSurfaceProperties properties(XParametricBase::Properties(), kRows);
    return properties;
}

// In text only 1 means trimmed; in a record, all but 0.
bool XParametricSurface::ReadChunk(TextReader& in) {
    std::int32_t trimmed = 0;
    return NodeClass::ReadChunk(in) && in.ReadField("is_trimmed", trimmed) &&
           (trimmed != 1 || trimData_.emplace().Read(in)) && in.Good();
}

bool XParametricSurface::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tis_trimmed " << trimData_.has_value() << '\n';
    return trimData_ ? trimData_->Write(out) : out.Good();
}

bool XParametricSurface::DoData(XFileIO& io) {
    bool trimmed = trimData_.has_value();
    if (!NodeClass::DoData(io) || !io.DoEach(trimmed)) return false;
    return !trimmed || (io.IsReading() ? trimData_.emplace() : *trimData_).DoData(io);
}

}  // namespace YRT
