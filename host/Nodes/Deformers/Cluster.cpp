#include "host/Nodes/Deformers/Cluster.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

MPoint MiddleOfMembers(Node& set) {
    MBoundingBox box;
    for (const SetMember& member : MembersOf(set)) {
        const GeometryKind& kind = GeometryKindOf(*member.path.node);
        const MMatrix toWorld = WorldMatrix(member.path);
        for (const int index : PointIndicesOf(member))
            box.expand(kind.point(*member.path.node, index) * toWorld);
    }
    return box.center();
}

const NodeTypes kClusterTypes{
    {.name = "cluster",
     .base = "weightGeometryFilter",
     .fn = MFn::kCluster,
     .attributes = {Matrix("matrix", "ma"), Matrix("bindPreMatrix", "pm"), Typed("clusterXforms", "x")}},
    {.name = "jointCluster", .base = "cluster", .fn = MFn::kJointCluster},
    {.name = "clusterHandle",
     .base = "shape",
     .attributes = {Typed("clusterTransforms", "x").PerInstance(), Xyz(Kind::kDistance, "origin", "or")}},
};

}  // namespace

Node& CreateClusterHandle(Node& cluster) {
    const MPoint middle = MiddleOfMembers(DeformerSetOf(cluster));
    Node& handle = CreateNode("transform", cluster.Name() + "Handle");
    Node& shape = CreateNode("clusterHandle", handle.Name() + "Shape", &handle);
    for (const Plug& plug : {handle["rotatePivot"], handle["scalePivot"], shape["origin"]})
        Write(plug, middle);
    Connect(handle["worldMatrix"], cluster["matrix"]);
    Connect(shape["clusterTransforms"], cluster["clusterXforms"]);
    return handle;
}

}  // namespace host
