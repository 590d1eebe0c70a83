#include <YRT/Geometry/MeshFaces.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>

#include <limits>

namespace YRT {
namespace {

/// Text holds this many corners of a face even when it announces fewer.
constexpr std::uint32_t kLeastTextCorners = 3;

/// What precedes the uv indices of a corner in a record.
struct CornerHead {
    std::uint32_t point = 0;
    std::uint32_t normal = 0;
    std::uint32_t numUvs = 0;
};

}  // namespace

bool DoMeshCount(XFileIO& io, std::size_t& count, std::size_t leastBytes, const char* what) {
    constexpr unsigned kHighest = std::numeric_limits<std::uint16_t>::max();
    if (io.IsWriting() && count > kHighest) {
        LogError("The binary form of a MESH holds at most %u %s, not %s", kHighest, what,
                 std::to_string(count).c_str());
        return false;
    }
    auto stored = static_cast<std::uint16_t>(count);
    if (!io.DoEach(stored) || !io.CanHold(stored, leastBytes)) return false;
    count = stored;
    return true;
}

std::span<std::uint32_t> XMeshFaces::AddCorner(std::uint32_t point, std::uint32_t normal,
                                               std::size_t numUvs) {
    const std::span<std::uint32_t> indices = corners_.Add(XMeshFace::kFirstUvSlot + numUvs);
    indices[XMeshFace::kPointSlot] = point;
    indices[XMeshFace::kNormalSlot] = normal;
    return indices.subspan(XMeshFace::kFirstUvSlot);
}

void XMeshFaces::Add(const qvtl::vector<XMeshFaceVertex>& corners) {
    for (const auto& [point, normal, uvs] : corners)
        std::copy(uvs.begin(), uvs.end(), AddCorner(point, normal, uvs.size()).begin());
    CloseFace();
}

bool XMeshFaces::ReadFace(TextReader& in, std::size_t numUvSets) {
    const std::size_t numIndices = XMeshFace::kFirstUvSlot + numUvSets;
    std::uint32_t count = 0;
    if (!in.Expect("face") || !in.ReadCount(count, numIndices)) return false;
    for (count = std::max(count, kLeastTextCorners); count != 0; --count) {
        for (std::uint32_t& index : corners_.Add(numIndices)) {
            if (!in.Read(index)) return false;
        }
    }
    CloseFace();
    return true;
}

// A face of too few corners repeats its last one, or the reader would run on into what follows.
void XMeshFaces::WriteFace(TextWriter& out, std::size_t index, std::size_t numUvSets) const {
    const XMeshFace face = (*this)[index];
    const std::uint32_t count = std::max(face.GetNumVertices(), kLeastTextCorners);
    out << "\tFACE " << count << '\n';
    std::span<const std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < count; ++corner) {
        if (corner < face.GetNumVertices()) indices = face.IndicesOf(corner);
        const std::size_t numIndices = XMeshFace::kFirstUvSlot + numUvSets;
        const std::size_t held = std::clamp<std::size_t>(indices.size(), XMeshFace::kFirstUvSlot, numIndices);
        out << '\t';
        for (std::size_t slot = 0; slot < held; ++slot)
            out << (slot == 0 ? '\t' : ' ') << ElementOr(indices, slot);
        if (held < numIndices) out.Pad(" 0", numIndices - held);
        out << '\n';
    }
}

bool XMeshFaces::ReadFace(XFileIO& io) {
    std::size_t count = 0;
    if (!DoMeshCount(io, count, sizeof(CornerHead), "corners in a face")) return false;
    for (; count != 0; --count) {
        CornerHead head;
        if (!io.DoEach(head) || !io.CanHold(head.numUvs, sizeof(std::uint32_t))) return false;
        if (!io.DoData(AddCorner(head.point, head.normal, head.numUvs).data(), head.numUvs)) return false;
    }
    CloseFace();
    return true;
}

bool XMeshFaces::WriteFace(XFileIO& io, std::size_t index) const {
    const XMeshFace face = (*this)[index];
    std::size_t count = face.GetNumVertices();
    if (!DoMeshCount(io, count, sizeof(CornerHead), "corners in a face")) return false;
    for (std::size_t corner = 0; corner < count; ++corner) {
        const std::span<const std::uint32_t> uvs = face.GetUvIndices(corner);
        CornerHead head{face.GetPointIndex(corner), face.GetNormalIndex(corner),
                        static_cast<std::uint32_t>(uvs.size())};
        if (!io.DoEach(head) || !io.DoData(const_cast<std::uint32_t*>(uvs.data()), uvs.size())) return false;
    }
    return true;
}

}  // namespace YRT
