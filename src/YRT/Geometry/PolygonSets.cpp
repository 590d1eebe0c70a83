#include <YRT/Geometry/PolygonSets.h>

#include <YRT/Core/Logger.h>
#include <YRT/Geometry/PolygonMesh.h>
#include <YRT/Geometry/SetNames.h>
#include <YRT/IO/Fields.h>

#include <algorithm>
#include <cstring>

namespace YRT {
namespace {

constexpr std::string_view kUsageWords[] = {"kNone",   "kVertex",   "kFogCoord", "kTexCoord", "kColour",
                                            "kNormal", "kBiNormal", "kTangent",  "kTBN"};

bool ReadUsage(TextReader& in, XVertexSetUsage& usage) {
    // Another spelling of the bitangents, which some writers use.
    if (in.PeekToken() == "kBiTangent") {
        usage = XVertexSetUsage::kBiNormal;
        return !in.Token().empty();
    }
    return Words<kUsageWords>::Read(in, usage);
}

template <class Vector>
bool CopyElements(const XVertexSet& set, qvtl::vector<Vector>& elements) {
    constexpr std::size_t kSize = kTokensOf<Vector>;
    if (set.GetElementSize() != kSize) return false;
    elements.assign(set.GetNumElements(), Vector{});
    for (std::size_t i = 0; i < elements.size(); ++i)
        std::memcpy(static_cast<void*>(&elements[i]), &set.GetFloats()[i * kSize], kSize * sizeof(float));
    return true;
}

/// For a count that has no bytes of its own in a record, but that its users size lists by.
bool IsInProportionToFile(const XFileIO& io, std::uint32_t count, const char* what, const std::string& set) {
    if (io.IsWriting() || count <= io.Tell() + io.Remaining()) return true;
    LogError("The file cannot hold the %u %s of set \"%s\"", count, what, set.c_str());
    return false;
}

}  // namespace

bool XIndexSet::Read(TextReader& in) {
    return in.Expect("INDEX_SET") && ReadQuotedName(in, name_) && in.Expect("{") &&
           in.ReadList(indices_, mesh_->GetNumFaceVertices()) && in.Expect("}");
}

void XIndexSet::Write(TextWriter& out) const {
    out << "\tINDEX_SET " << Quoted{name_} << "\n\t{\n";
    std::size_t corner = 0;
    for (const std::uint32_t corners : mesh_->GetPolyCounts()) {
        const std::size_t held = std::min<std::size_t>(corners, indices_.size() - corner);
        if (held == 0) {
            if (!out.Pad("\t\t") || !out.Pad("0 ", corners) || !out.Pad("\n")) return;
            continue;
        }
        out << '\t' << '\t';
        for (std::size_t i = 0; i < held; ++i) out << indices_[corner++] << ' ';
        if (held < corners) out.Pad("0 ", corners - held);
        out << '\n';
    }
    out << "\t}\n";
}

bool XIndexSet::DoData(XFileIO& io) {
    return io.DoEach(name_, indices_) &&
           IsInProportionToFile(io, mesh_->GetNumFaceVertices(), "corners", name_);
}

void XVertexSet::SetName(std::string name) {
    name_ = std::move(name);
    mesh_->vertexSetIndex_.Reset();
}

XIndexSet* XVertexSet::GetIndexSet() const { return mesh_->GetIndexSet(indexSetName_); }

bool XVertexSet::GetElements(qvtl::vector<XVec2>& elements) const { return CopyElements(*this, elements); }

bool XVertexSet::GetElements(XVec3Array& elements) const { return CopyElements(*this, elements); }

bool XVertexSet::GetElements(qvtl::vector<XVec4>& elements) const { return CopyElements(*this, elements); }

bool XVertexSet::Read(TextReader& in) {
    return in.Expect("VERTEX_SET") && ReadQuotedName(in, name_) && in.Expect("{") &&
           in.Expect("num_elements") && in.ReadCount(numElements_) &&
           in.ReadField("element_size", elementSize_) && in.Expect("usage") && ReadUsage(in, usage_) &&
           in.Expect("index_set") && ReadQuotedName(in, indexSetName_) && in.Expect("elements") &&
           in.ReadList(floats_, CountFloats()) && in.Expect("}");
}

void XVertexSet::Write(TextWriter& out) const {
    out << "\tVERTEX_SET " << Quoted{name_} << "\n\t{\n\t\tnum_elements " << numElements_;
    out << "\n\t\telement_size " << elementSize_ << "\n\t\tusage " << WordFor(kUsageWords, usage_);
    out << "\n\t\tindex_set " << Quoted{indexSetName_} << "\n\t\telements\n";
    if (elementSize_ == 0) out.Pad("\t\t\t\n", numElements_);
    for (std::size_t next = 0; next < CountFloats();) {
        out << "\t\t\t";
        for (std::uint32_t i = 0; i < elementSize_; ++i) out << floats_[next++] << ' ';
        out << '\n';
    }
    out << "\t}\n";
}

bool XVertexSet::DoData(XFileIO& io) {
    if (!io.DoEach(name_, numElements_, elementSize_, usage_, indexSetName_, floats_)) return false;
    if (floats_.size() >= CountFloats()) return IsInProportionToFile(io, numElements_, "elements", name_);
    LogError("Expected %u elements of %u floats in vertex set \"%s\", found %u floats", numElements_,
             elementSize_, name_.c_str(), static_cast<unsigned>(floats_.size()));
    return false;
}

}  // namespace YRT
