#include <YRT/Geometry/MeshVertexColours.h>

#include <YRT/Geometry/Mesh.h>
#include <YRT/Geometry/SetNames.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr std::size_t kLeastColourSetTokens = 5;
constexpr std::size_t kLeastColourSetBytes = kFileSizeOf<std::string> + 2 * kFileSizeOf<XIndexArray>;

bool ReadColourSet(TextReader& in, XColourSet& set) {
    std::uint32_t numFaces = 0;
    if (!in.Expect("colour_set") || !ReadSetName(in, set.name) || !in.ReadList(set.colours) ||
        !in.Expect("faces") || !in.ReadCount(numFaces))
        return false;
    for (std::vector<std::uint32_t> indices; numFaces != 0; --numFaces) {
        if (!in.ReadList(indices)) return false;
        set.faces.Add(indices);
    }
    return true;
}

void WriteColourSet(TextWriter& out, const XColourSet& set) {
    WriteSetName(out << "\tcolour_set ", set.name);
    LineList::Write(out << ' ', set.colours);
    out << "\n\tfaces " << set.faces.size() << '\n';
    for (std::size_t face = 0; face < set.faces.size(); ++face) {
        InlineList::Write(out << "\t\t", set.faces[face]);
        out << " \n";
    }
}

bool DoColourSet(XFileIO& io, XColourSet& set) {
    std::size_t numFaces = set.faces.size();
    if (!io.DoEach(set.name, set.colours) || !io.DoCount(numFaces, kFileSizeOf<XIndexArray>)) return false;
    std::vector<std::uint32_t> indices;
    for (std::size_t face = 0; face < numFaces; ++face) {
        if (io.IsWriting()) indices.assign(set.faces[face].begin(), set.faces[face].end());
        if (!io.DoEach(indices)) return false;
        if (io.IsReading()) set.faces.Add(indices);
    }
    return true;
}

}  // namespace

XMesh* XMeshVertexColours::GetMesh() const { return Resolve<XMesh>(mesh_); }

void XMeshVertexColours::SetMesh(const XBase* mesh) {
    mesh_ = IdOf(NodeCast<XMesh>(mesh));
    EnterInMesh();
}

void XMeshVertexColours::EnterInMesh() {
    XMesh* const mesh = IsValidNode(this) ? GetMesh() : nullptr;
    if (mesh == enteredIn_) return;
    if (enteredIn_) EraseFirst(enteredIn_->colourNodes_, this);
    if (mesh) mesh->colourNodes_.push_back(this);
    enteredIn_ = mesh;
}

bool XMeshVertexColours::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!NodeClass::ReadChunk(in) || !in.ReadField("mesh_id", mesh_) || !in.Expect("num_colour_sets") ||
        !in.ReadCount(count, kLeastColourSetTokens))
        return false;
    SizeForReading(sets_, count);
    return std::all_of(sets_.begin(), sets_.end(), [&](XColourSet& set) { return ReadColourSet(in, set); }) &&
           in.Good();
}

bool XMeshVertexColours::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tmesh_id " << mesh_ << "\n\tnum_colour_sets " << sets_.size() << '\n';
    for (const XColourSet& set : sets_) WriteColourSet(out, set);
    return out.Good();
}

bool XMeshVertexColours::DoData(XFileIO& io) {
    return NodeClass::DoData(io) && io.DoEach(mesh_) &&
           io.DoList(sets_, kLeastColourSetBytes, [&](XColourSet& set) { return DoColourSet(io, set); });
}

void XMeshVertexColours::Copy(const XBase* source) {
    const auto* const other = NodeCast<XMeshVertexColours>(source);
    if (!other) return;
    NodeClass::Copy(source);
    mesh_ = other->mesh_;
    sets_ = other->sets_;
    EnterInMesh();
}

}  // namespace YRT
