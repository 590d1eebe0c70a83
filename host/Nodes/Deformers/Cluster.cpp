#include "host/Nodes/Deformers/Cluster.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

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
    const MPoint middle = DeformedBounds(cluster).center();
    Node& shape = CreateHelperShape("clusterHandle", cluster.Name() + "Handle");
    Node& handle = *shape.Parents().front();
    for (const Plug& plug : {handle["rotatePivot"], handle["scalePivot"], shape["origin"]})
        Write(plug, middle);
    Connect(handle["worldMatrix"], cluster["matrix"]);
    Connect(shape["clusterTransforms"], cluster["clusterXforms"]);
    return handle;
}

}  // namespace host
