#include <YRT/Deformers/FFD.h>
#include <YRT/Deformers/Lattice.h>
#include <YRT/Deformers/WireDeformer.h>
#include <YRT/Deformers/WrapDeformer.h>

#include <algorithm>
#include <unordered_map>

#include "importer/Builders/Deformers.h"

namespace YRT::Importer {
namespace {

/// Once for each naming, and with null for what is missing.
std::vector<const XBase*> NodesReadFor(const XGeometry& geometry) {
    XNodeList queue;
    geometry.GetDeformerQueue(queue);
    std::vector<const XBase*> read;
    for (const XBase* deformer : queue) {
        if (const auto* blendShape = NodeCast<XBlendShape>(deformer)) {
            for (std::uint32_t i = 0; i < blendShape->GetNumTargets(); ++i)
                read.push_back(blendShape->GetTarget(i));
        } else if (const auto* wrap = NodeCast<XWrapDeformer>(deformer)) {
            read.push_back(wrap->GetDriverGeometry());
        } else if (const auto* ffd = NodeCast<XFFD>(deformer)) {
            read.push_back(ffd->GetDeformLattice());
        } else if (const auto* wire = NodeCast<XWireDeformer>(deformer)) {
            for (std::uint32_t i = 0; i < wire->GetNumWires(); ++i) read.push_back(wire->GetWire(i));
        }
    }
    return read;
}

/// A geometry among the others, which are named by their positions in the list.
struct ReadingLinks {
    std::size_t waitsFor = 0;
    std::vector<std::size_t> readers;
};

std::vector<ReadingLinks> LinkReaders(const std::vector<XGeometry*>& geometries) {
    std::unordered_map<const XBase*, std::size_t> positions;
    for (std::size_t i = 0; i < geometries.size(); ++i) positions.emplace(geometries[i], i);

    std::vector<ReadingLinks> links(geometries.size());
    for (std::size_t i = 0; i < geometries.size(); ++i) {
        for (const XBase* read : NodesReadFor(*geometries[i])) {
            const auto found = positions.find(read);
            if (found == positions.end()) continue;
            links[found->second].readers.push_back(i);
            ++links[i].waitsFor;
        }
    }
    return links;
}

}  // namespace

std::vector<XGeometry*> OrderDeformedGeometry(const std::vector<XGeometry*>& geometries) {
    std::vector<ReadingLinks> links = LinkReaders(geometries);
    std::vector<std::size_t> level;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].waitsFor == 0) level.push_back(i);
    }

    std::vector<XGeometry*> ordered;
    while (!level.empty()) {
        std::vector<std::size_t> next;
        for (const std::size_t ready : level) {
            ordered.push_back(geometries[ready]);
            for (const std::size_t reader : links[ready].readers) {
                if (--links[reader].waitsFor == 0) next.push_back(reader);
            }
        }
        std::sort(next.begin(), next.end());
        level = std::move(next);
    }

    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].waitsFor == 0) continue;
        WarnAbout("Deformers read each other in a circle at or before ", *geometries[i]);
        ordered.push_back(geometries[i]);
    }
    return ordered;
}

}  // namespace YRT::Importer
