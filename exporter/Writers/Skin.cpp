#include <maya/MFnSkinCluster.h>
#include <maya/MItGeometry.h>

#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/WeightedDeformers.h"

namespace YRTExport {
namespace {

constexpr double kNegligibleWeight = 0.001;

struct KeptWeight {
    unsigned position;
    float weight;
};

/// The first weight that is kept becomes what the others leave of 1, summed in single precision as the
/// file holds them.
void GatherWeights(const MDoubleArray& table, unsigned first, unsigned count, std::vector<KeptWeight>& kept) {
    kept.clear();
    for (unsigned position = 0; position < count; ++position) {
        if (!(table[first + position] > kNegligibleWeight)) continue;
        const auto weight = static_cast<float>(table[first + position]);
        if (!kept.empty()) kept.front().weight -= weight;
        kept.push_back({position, kept.empty() ? 1.0f : weight});
    }
}

bool WriteSkinWeights(XFStream& stream, const MFnSkinCluster& skin, const MObject& shape,
                      unsigned numInfluences) {
    MDagPath path;
    YRT_TRY(MDagPath::getAPathTo(shape, path));
    MStatus status;
    MItGeometry points(path, &status);
    YRT_TRY(status);
    const auto numPoints = static_cast<unsigned>(points.count(&status));
    YRT_TRY(status);
    MDoubleArray table;
    unsigned width = 0;
    YRT_TRY(skin.getWeights(path, MObject::kNullObj, table, width));
    const unsigned numRows = width == 0 ? 0 : table.length() / width;

    stream.WriteLine("num_points ", numPoints);
    stream << "\tweights\n";
    std::vector<KeptWeight> kept;
    for (unsigned point = 0; point < numPoints; ++point) {
        if (point >= numRows) {
            stream << "\t\t0\n";
            continue;
        }
        GatherWeights(table, point * width, std::min(width, numInfluences), kept);
        stream << "\t\t" << kept.size() << '\t';
        for (const KeptWeight& entry : kept) stream << ' ' << entry.position << ' ' << entry.weight;
        stream << '\n';
    }
    return stream.Good();
}

void WriteInfluenceIds(XFStream& stream, const MDagPathArray& influences) {
    std::vector<int> ids;
    for (unsigned i = 0; i < influences.length(); ++i)
        ids.push_back(GetSceneNodeTable()->GetId(influences[i].node()));
    stream.WriteLine("num_influences ", ids.size());
    stream.WriteIntRow(ids);
}

}  // namespace

bool WriteSkinCluster(XFStream& stream, const MObject& node) {
    MStatus status;
    const MFnSkinCluster skin(node, &status);
    YRT_TRY(status);
    MDagPathArray influences;
    skin.influenceObjects(influences, &status);
    if (!status) {
        ShowWarning("Could not determine influence bones to skincluster \"" + NodeName(node) +
                    "\". This might be because a required reference file is not loaded?\n"
                    "This node will be skipped during export.\n");
        return true;
    }

    MObjectArray shapes;
    YRT_TRY(skin.getOutputGeometry(shapes));
    for (unsigned i = 0; i < shapes.length(); ++i) {
        const std::optional<ChunkIdentity> chunk = FindDeformerChunk(node, shapes[i]);
        if (!chunk) continue;
        YRT_TRY(WriteNodeHeader(stream, node, "SKIN", *chunk));
        WriteDeformerLines(stream, node, std::array{GetSceneNodeTable()->GetId(shapes[i])});
        WriteInfluenceIds(stream, influences);
        YRT_TRY(WriteSkinWeights(stream, skin, shapes[i], influences.length()));
        YRT_TRY(WriteNodeFooter(stream, node));
    }
    return true;
}

}  // namespace YRTExport
