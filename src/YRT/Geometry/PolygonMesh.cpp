#include <YRT/Geometry/PolygonMesh.h>

#include <YRT/Core/Logger.h>
#include <YRT/Geometry/SetNames.h>
#include <YRT/IO/Fields.h>

#include <limits>
#include <map>
#include <new>
#include <numeric>

namespace YRT {
namespace {

constexpr std::uint32_t kLeastPolygonCorners = 3;
constexpr std::size_t kLeastSetTokens = 4;  // keyword, name and braces
constexpr std::size_t kLeastSetBytes = kFileSizeOf<std::string> + kFileSizeOf<XIndexArray>;
constexpr const char* kTooManyCorners = "the corner counts of the polygons are negative or overflow";

/// What a reader warns of when the mesh names an index set for its points that it does not hold, or empty.
/// `none` is the name that the form gives for no set.
std::string UnheldPointSet(const XPolygonMesh& mesh, const std::string& name, std::string_view none) {
    if (mesh.GetPointIndexSet() || name == none) return {};
    return "expected the name of an index set of the mesh for its points, found " + Quote(name) +
           ": it has no point index set";
}

template <class Sets>
auto* FindSet(const Sets& sets, std::string_view name) {
    const auto found =
        std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set->GetName() == name; });
    return found == sets.end() ? nullptr : found->get();
}

}  // namespace

void XPolygonMesh::Clear() {
    pointIndexSet_ = nullptr;
    indexSets_.clear();
    vertexSets_.clear();
    vertexSetIndex_.Reset();
    SetPoints({});
    SetPolyCounts({});
}

bool XPolygonMesh::SetPolyCounts(XIndexArray counts) {
    const std::uint64_t corners = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    if (corners > std::numeric_limits<std::int32_t>::max()) return false;
    polyCounts_ = std::move(counts);
    numFaceVertices_ = static_cast<std::uint32_t>(corners);
    return true;
}

template <class Set>
Set& XPolygonMesh::AddSet(Sets<Set>& sets) {
    vertexSetIndex_.Reset();
    return *sets.emplace_back(std::unique_ptr<Set>(new Set(this)));
}

XIndexSet* XPolygonMesh::CreateIndexSet(std::string_view name) {
    if (XIndexSet* held = GetIndexSet(name)) return held;
    XIndexSet& set = AddSet(indexSets_);
    set.name_ = name;
    set.indices_.resize(numFaceVertices_);
    return &set;
}

XIndexSet* XPolygonMesh::GetIndexSet(std::string_view name) const { return FindSet(indexSets_, name); }

XIndexSet* XPolygonMesh::GetIndexSetAt(std::size_t index) const {
    return index < indexSets_.size() ? indexSets_[index].get() : nullptr;
}

bool XPolygonMesh::SetPointIndexSet(XIndexSet* set) {
    if (set && set->GetMesh() != this) return false;
    pointIndexSet_ = set;
    return true;
}

XVertexSet* XPolygonMesh::CreateVertexSet(std::string_view name, std::uint32_t numElements,
                                          std::uint32_t elementSize, XVertexSetUsage usage) {
    if (std::uint64_t{numElements} * elementSize > XFloatArray::max_size()) throw std::bad_alloc();
    XFloatArray floats(std::size_t{numElements} * elementSize);
    XVertexSet& set = AddSet(vertexSets_);
    set.name_ = name;
    set.floats_ = std::move(floats);
    set.numElements_ = numElements;
    set.elementSize_ = elementSize;
    set.usage_ = usage;
    return &set;
}

XVertexSet* XPolygonMesh::GetVertexSet(std::string_view name) const { return FindSet(vertexSets_, name); }

bool XPolygonMesh::HasVertexSet(std::string_view name) const {
    return vertexSetIndex_.Contains(name, vertexSets_, [](const auto& set) { return set->GetName(); });
}

XVertexSet* XPolygonMesh::GetVertexSetAt(std::size_t index) const {
    return index < vertexSets_.size() ? vertexSets_[index].get() : nullptr;
}

XVertexSet* XPolygonMesh::GetVertexSetByUsage(XVertexSetUsage usage, std::size_t index) const {
    for (const auto& set : vertexSets_) {
        if (set->usage_ == usage && index-- == 0) return set.get();
    }
    return nullptr;
}

std::uint32_t XPolygonMesh::CountVertexSets(XVertexSetUsage usage) const {
    return static_cast<std::uint32_t>(std::count_if(vertexSets_.begin(), vertexSets_.end(),
                                                    [&](const auto& set) { return set->usage_ == usage; }));
}

bool XPolygonMesh::ReadPolyCounts(TextReader& in) {
    std::uint32_t numPolygons = 0;
    XIndexArray counts;
    if (!in.ReadField("POLY_COUNTS", numPolygons) || !in.Expect("{") || !in.ReadList(counts, numPolygons))
        return false;
    if (std::any_of(counts.begin(), counts.end(), [](auto count) { return count < kLeastPolygonCorners; })) {
        LogError("Poly count data contains a poly with less than 3 sides!");
        return false;
    }
    return SetPolyCounts(std::move(counts)) ? in.Expect("}") : in.Fail(kTooManyCorners);
}

template <class Set>
bool XPolygonMesh::ReadSets(TextReader& in, Keyword keyword, Sets<Set>& sets) {
    std::uint32_t count = 0;
    if (!in.Expect(keyword) || !in.ReadCount(count, kLeastSetTokens)) return false;
    for (; count != 0; --count) {
        if (!AddSet(sets).Read(in)) return false;
    }
    return true;
}

bool XPolygonMesh::ReadChunk(TextReader& in) {
    std::string pointSetName;
    if (!NodeClass::ReadChunk(in) || !in.Expect("point_index_set") || !ReadQuotedName(in, pointSetName) ||
        !ReadPolyCounts(in) || !ReadSets(in, "num_index_sets", indexSets_))
        return false;
    // Of sets that share the name, text has always meant the last and a binary record the first.
    for (const auto& set : indexSets_) {
        if (set->name_ == pointSetName) pointIndexSet_ = set.get();
    }
    if (const std::string unheld = UnheldPointSet(*this, pointSetName, "none"); !unheld.empty())
        in.Warn(unheld);
    return ReadSets(in, "num_vertex_sets", vertexSets_) && in.Good();
}

bool XPolygonMesh::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tpoint_index_set " << Quoted{pointIndexSet_ ? pointIndexSet_->name_ : "none"};
    out << "\n\tPOLY_COUNTS " << polyCounts_.size() << "\n\t{\n";
    for (const std::uint32_t corners : polyCounts_) out << '\t' << '\t' << corners << '\n';
    out << "\t}\n\tnum_index_sets " << indexSets_.size() << '\n';
    for (const auto& set : indexSets_) set->Write(out);
    out << "\tnum_vertex_sets " << vertexSets_.size() << '\n';
    for (const auto& set : vertexSets_) set->Write(out);
    return out.Good();
}

// Unlike text, a record may hold polygons of fewer than three corners.
bool XPolygonMesh::DoPolyCounts(XFileIO& io) {
    if (io.IsWriting()) return io.DoEach(polyCounts_);
    XIndexArray counts;
    if (!io.DoEach(counts)) return false;
    if (SetPolyCounts(std::move(counts))) return true;
    LogError("In mesh %s %s", GetName(), kTooManyCorners);
    return false;
}

template <class Set>
bool XPolygonMesh::DoSets(XFileIO& io, Sets<Set>& sets) {
    std::size_t count = sets.size();
    if (!io.DoCount(count, kLeastSetBytes)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(io.IsReading() ? AddSet(sets) : *sets[i]).DoData(io)) return false;
    }
    return true;
}

bool XPolygonMesh::DoData(XFileIO& io) {
    std::string pointSetName = pointIndexSet_ ? pointIndexSet_->name_ : "";
    if (!NodeClass::DoData(io) || !io.DoEach(pointSetName) || !DoPolyCounts(io) || !DoSets(io, indexSets_) ||
        !DoSets(io, vertexSets_))
        return false;
    if (io.IsReading()) {
        pointIndexSet_ = GetIndexSet(pointSetName);
        if (const std::string unheld = UnheldPointSet(*this, pointSetName, ""); !unheld.empty())
            io.Warn(unheld);
    }
    return true;
}

void XPolygonMesh::CopyIndexSets(const XPolygonMesh& source) {
    std::map<std::string_view, XIndexSet*> replaceable;
    for (const auto& set : indexSets_) replaceable.emplace(set->name_, set.get());

    pointIndexSet_ = nullptr;
    for (const auto& from : source.indexSets_) {
        const auto held = replaceable.extract(from->name_);
        XIndexSet& set = held ? *held.mapped() : AddSet(indexSets_);
        set.name_ = from->name_;
        set.indices_ = from->indices_;
        if (from.get() == source.pointIndexSet_) pointIndexSet_ = &set;
    }
}

void XPolygonMesh::Copy(const XBase* source) {
    const auto* const other = NodeCast<XPolygonMesh>(source);
    if (!other || other == this) return;
    NodeClass::Copy(source);
    SetPolyCounts(other->polyCounts_);
    CopyIndexSets(*other);
    for (const auto& from : other->vertexSets_) {
        XVertexSet& set = AddSet(vertexSets_);
        set = *from;
        set.mesh_ = this;
    }
}

}  // namespace YRT
