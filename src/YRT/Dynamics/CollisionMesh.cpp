#include <YRT/Dynamics/CollisionMesh.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

bool ReadCollisionList(TextReader& in, Keyword keyword, auto& list, std::uint32_t count, const char* what) {
    if (!in.Expect(keyword)) return false;
    if (in.ReadList(list, count)) return true;
    LogError("YRT::XCollisionMesh::ReadChunk >> unexpected File-IO error whilst reading %s", what);
    return false;
}

}  // namespace

FieldList XCollisionMesh::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XCollisionMesh::points_>(),
        BinaryMember<&XCollisionMesh::indices_>(),
    };
    return kFields;
}

const XBaseProperties& XCollisionMesh::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3Array>(3, "points", kPropArray).Member<&XCollisionMesh::points_>(),
        Property<XIndexArray>(4, "indices", kPropArray).Member<&XCollisionMesh::indices_>(),
    };
    static const XCollisionMeshProperties properties(XCollisionObject::Properties(), kRows);
    return properties;
}

// Text gives both counts before either list.
bool XCollisionMesh::ReadChunk(TextReader& in) {
    std::uint32_t numPoints = 0, numIndices = 0;
    return NodeClass::ReadChunk(in) && in.ReadField("num_points", numPoints) &&
           in.ReadField("num_indices", numIndices) &&
           ReadCollisionList(in, "points", points_, numPoints, "vertex data") &&
           ReadCollisionList(in, "indices", indices_, numIndices, "indices") && in.Good();
}

bool XCollisionMesh::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tnum_points " << points_.size() << "\n\tnum_indices " << indices_.size() << "\n\tpoints\n";
    for (const XVec3& point : points_) out << "\t\t" << point << '\n';
    out << "\tindices\n";
    for (const std::uint32_t index : indices_) out << "\t\t" << index << '\n';
    return out.Good();
}

}  // namespace YRT
