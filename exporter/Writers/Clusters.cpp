#include <maya/MFnSet.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MItGeometry.h>
#include <maya/MSelectionList.h>

#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/WeightedDeformers.h"

namespace YRTExport {
namespace {

struct ClusterLayout {
    const char* chunkName;
    Direction driver;  ///< which way the node on "matrix" is looked for
    const char* countLead;
};

struct PointWeight {
    int point;
    float weight;
};

std::optional<std::vector<PointWeight>> ReadClusterWeights(const MFnWeightGeometryFilter& cluster,
                                                           const MDagPath& path, MObject component) {
    MFloatArray weights;
    YRT_TRY(cluster.getWeights(path, component, weights));
    MStatus status;
    MItGeometry points(path, component, &status);
    YRT_TRY(status);
    std::vector<PointWeight> pairs;
    for (unsigned i = 0; i < weights.length() && !points.isDone(); ++i) {
        pairs.push_back({points.index(), weights[i]});
        YRT_TRY(points.next());
    }
    return pairs;
}

bool GetClusterMembers(const MFnWeightGeometryFilter& cluster, MSelectionList& members) {
    MStatus status;
    const MObject setNode = cluster.deformerSet(&status);
    YRT_TRY(status);
    const MFnSet set(setNode, &status);
    return Check(status) && Check(set.getMembers(members, true));
}

bool WriteClusterChunks(XFStream& stream, const MObject& node, const ClusterLayout& layout) {
    MStatus status;
    const MFnWeightGeometryFilter cluster(node, &status);
    YRT_TRY(status);
    const MObject driver = FirstConnectedNode(FindPlug(node, "matrix"), layout.driver);
    if (driver.isNull()) {
        ShowError("Joint is not attached to cluster.");
        return false;
    }
    MSelectionList members;
    YRT_TRY(GetClusterMembers(cluster, members));

    const SceneNodeTable& table = *GetSceneNodeTable();
    for (unsigned i = 0; i < members.length(); ++i) {
        MDagPath path;
        MObject component;
        YRT_TRY(members.getDagPath(i, path, component));
        // The instances of a shape are members one by one, but share its chunk.
        const std::optional<ChunkIdentity> chunk = FindDeformerChunk(node, path.node());
        if (!chunk || table.HasChunk(chunk->id)) continue;
        const auto pairs = ReadClusterWeights(cluster, path, component);
        YRT_TRY(pairs.has_value());

        YRT_TRY(WriteNodeHeader(stream, node, layout.chunkName, *chunk));
        WriteDeformerLines(stream, node, std::array{table.GetId(path.node())});
        stream.WriteInt("joint_id", table.GetId(driver));
        stream.WriteLine(layout.countLead, pairs->size());
        for (const PointWeight& pair : *pairs) stream << "\t\t\t" << pair.point << ' ' << pair.weight << '\n';
        YRT_TRY(WriteNodeFooter(stream, node));
    }
    return true;
}

}  // namespace

bool WriteJointCluster(XFStream& stream, const MObject& node) {
    return WriteClusterChunks(stream, node, {"JOINT_CLUSTER", kSources, "num_weights "});
}

bool WriteCluster(XFStream& stream, const MObject& node) {
    return WriteClusterChunks(stream, node, {"CLUSTER", kBothWays, "\tnum_weights "});
}

}  // namespace YRTExport
