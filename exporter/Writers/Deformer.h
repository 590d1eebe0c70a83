#pragma once

#include <maya/MObjectArray.h>

#include <optional>

#include "exporter/Writers/Chunk.h"

// What the chunks of all deformers share.
namespace YRTExport {

/// In order, and without the nodes that have none.
std::vector<int> IdsOfCollected(const MObjectArray& shapes);
/// The ids of the collected shapes that the deformer acts on, wherever it stands in their stacks.
std::optional<std::vector<int>> GetAffectedIds(const MObject& deformer);

/// The lines that follow the head: "affected", and from version 4 on the envelope, which is 1 for a node
/// without one.
bool WriteDeformerLines(XFStream& stream, const MObject& deformer, std::span<const int> affected);

/// Skins and clusters have a chunk for each collected shape, and only the first has the node's name and id;
/// other deformers have one for all. Empty when the deformer is not collected or acts on other shapes only.
std::optional<ChunkIdentity> FindDeformerChunk(const MObject& deformer, const MObject& shape);

}  // namespace YRTExport
