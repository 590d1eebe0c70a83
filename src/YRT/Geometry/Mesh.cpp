#include <YRT/Geometry/Mesh.h>

#include <YRT/Geometry/MeshVertexColours.h>
#include <YRT/Geometry/SetNames.h>
#include <YRT/IO/Fields.h>

namespace YRT {

void XMesh::AddUvSet(std::string name, XUvArray uvs) {
    Append(uvSetNames_, std::move(name));
    Append(uvSets_, std::move(uvs));
    uvSetIndex_.Reset();
}

void XMesh::SetUvSetName(std::size_t uvSet, std::string name) {
    uvSetNames_[uvSet] = std::move(name);
    uvSetIndex_.Reset();
}

bool XMesh::HasUvSet(std::string_view name) const {
    return uvSetIndex_.Contains(name, uvSetNames_, [](const std::string& held) { return held; });
}

XMeshVertexColours* XMesh::GetVertexColours() const {
    const auto first = std::min_element(colourNodes_.begin(), colourNodes_.end(), [](auto* a, auto* b) {
        return std::string_view(a->GetName()) < b->GetName();
    });
    return first == colourNodes_.end() ? nullptr : *first;
}

bool XMesh::ReadUvSet(TextReader& in) {
    std::string name;
    XUvArray uvs;
    if (!in.Expect("tex_coords") || !ReadSetName(in, name) || !in.ReadList(uvs)) return false;
    AddUvSet(std::move(name), std::move(uvs));
    return true;
}

bool XMesh::ReadChunk(TextReader& in) {
    std::uint32_t numNormals = 0, numUvSets = 0, numFaces = 0;
    if (!NodeClass::ReadChunk(in) || !in.ReadField("normal_count", numNormals) || !in.Expect("num_uv_sets") ||
        !in.ReadCount(numUvSets) || !in.Expect("face_count") || !in.ReadCount(numFaces))
        return false;
    if (numNormals != 0 && !in.Expect("normals")) return false;
    if (!in.ReadList(normals_, numNormals)) return false;

    uvSets_.clear();
    uvSetNames_.clear();
    uvSetIndex_.Reset();
    faces_ = {};
    while (uvSets_.size() < numUvSets) {
        if (!ReadUvSet(in)) return false;
    }
    while (faces_.size() < numFaces) {
        if (!faces_.ReadFace(in, numUvSets)) return false;
    }
    return in.Good();
}

bool XMesh::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tnormal_count " << normals_.size() << "\n\tnum_uv_sets " << uvSets_.size();
    out << "\n\tface_count " << faces_.size() << '\n';
    if (!normals_.empty()) out << "\tnormals\n";
    for (const XVec3& normal : normals_) out << "\t\t" << normal << '\n';
    for (std::size_t set = 0; set < uvSets_.size(); ++set) {
        WriteSetName(out << "\ttex_coords ", uvSetNames_[set]);
        LineList::Write(out << ' ', uvSets_[set]);
        out << '\n';
    }
    for (std::size_t face = 0; face < faces_.size(); ++face) faces_.WriteFace(out, face, uvSets_.size());
    return out.Good();
}

bool XMesh::DoUvSets(XFileIO& io) {
    std::size_t count = uvSets_.size();
    if (!DoMeshCount(io, count, kFileSizeOf<XUvArray>, "uv sets")) return false;
    const bool movedNames = io.DoEach(uvSetNames_);
    if (io.IsReading()) {
        // The names have a count of their own, which may differ.
        uvSetNames_.resize(count);
        uvSets_.resize(count);
        uvSetIndex_.Reset();
    }
    return movedNames &&
           std::all_of(uvSets_.begin(), uvSets_.end(), [&](XUvArray& uvs) { return io.DoEach(uvs); });
}

bool XMesh::DoFaces(XFileIO& io) {
    std::size_t count = faces_.size();
    if (!DoMeshCount(io, count, sizeof(std::uint16_t), "faces")) return false;
    if (io.IsReading()) faces_ = {};
    for (std::size_t face = 0; face < count; ++face) {
        if (!(io.IsReading() ? faces_.ReadFace(io) : faces_.WriteFace(io, face))) return false;
    }
    return true;
}

bool XMesh::DoData(XFileIO& io) {
    return NodeClass::DoData(io) && io.DoEach(normals_) && DoUvSets(io) && DoFaces(io);
}

void XMesh::Copy(const XBase* source) {
    const auto* const other = NodeCast<XMesh>(source);
    if (!other) return;
    normals_ = other->normals_;
    uvSets_ = other->uvSets_;
    uvSetNames_ = other->uvSetNames_;
    uvSetIndex_.Reset();
    faces_ = other->faces_;
    if (const XMeshVertexColours* colours = other->GetVertexColours()) {
        if (auto* clone = NodeCast<XMeshVertexColours>(colours->Clone())) clone->SetMesh(this);
    }
    NodeClass::Copy(source);
}

}  // namespace YRT
