#include "exporter/Writers/Deformer.h"

#include <maya/MFnGeometryFilter.h>

#include "exporter/Writers/AttrLines.h"

namespace YRTExport {
namespace {

constexpr AttrLine kEnvelopeLine[] = {
    {.keyword = "envelope_weight", .attribute = "envelope", .fallback = {1}, .since = 4},
};

bool HasChunkPerShape(const MObject& deformer) {
    const MFn::Type kind = deformer.apiType();
    return kind == MFn::kSkinClusterFilter || kind == MFn::kJointCluster || kind == MFn::kCluster;
}

/// The chunk of a non-linear deformer is that of its handle.
ChunkIdentity OwnChunkOf(const MObject& deformer) {
    const bool hasHandle = deformer.hasFn(MFn::kNonLinear);
    const MObject node = hasHandle ? FirstConnectedNode(FindPlug(deformer, "dd"), kSources) : deformer;
    const int id = GetSceneNodeTable()->GetId(node);
    return {id == 0 ? std::string() : PartialPath(node), id};
}

NodeMap<ChunkIdentity> AssignChunks(const MObject& deformer, const ChunkIdentity& own) {
    SceneNodeTable& table = *GetSceneNodeTable();
    MObjectArray shapes;
    MFnGeometryFilter(deformer).getOutputGeometry(shapes);

    NodeMap<ChunkIdentity> chunks;
    bool ownIsUsed = false;
    for (unsigned i = 0; i < shapes.length(); ++i) {
        ChunkIdentity& chunk = chunks[shapes[i]];
        if (chunk.id != 0 || table.GetId(shapes[i]) == 0) continue;
        chunk = ownIsUsed && HasChunkPerShape(deformer) ? table.MakeUpIdentity(own.name) : own;
        ownIsUsed = true;
    }
    return chunks;
}

}  // namespace

std::vector<int> IdsOfCollected(const MObjectArray& shapes) {
    std::vector<int> ids;
    for (unsigned i = 0; i < shapes.length(); ++i) {
        if (const int id = GetSceneNodeTable()->GetId(shapes[i])) ids.push_back(id);
    }
    return ids;
}

std::optional<std::vector<int>> GetAffectedIds(const MObject& deformer) {
    MObjectArray shapes;
    YRT_TRY(MFnGeometryFilter(deformer).getOutputGeometry(shapes));
    return IdsOfCollected(shapes);
}

bool WriteDeformerLines(XFStream& stream, const MObject& deformer, std::span<const int> affected) {
    stream.WriteIntArray("affected", affected);
    return WriteAttrLines(stream, deformer, kEnvelopeLine);
}

std::optional<ChunkIdentity> FindDeformerChunk(const MObject& deformer, const MObject& shape) {
    const ChunkIdentity own = OwnChunkOf(deformer);
    if (own.id == 0) return {};
    const auto [entry, isNew] = GetSceneNodeTable()->GetDeformerChunks().try_emplace(deformer);
    NodeMap<ChunkIdentity>& chunks = entry->second;
    if (isNew) chunks = AssignChunks(deformer, own);

    // A deformer that cannot name its shapes is taken to act on all that it feeds.
    if (chunks.empty()) return own;
    const auto found = chunks.find(shape);
    if (found == chunks.end() || found->second.id == 0) return {};
    return found->second;
}

}  // namespace YRTExport
