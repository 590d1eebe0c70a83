#include <maya/MFnMesh.h>
#include <maya/MFnSet.h>
#include <maya/MItMeshPolygon.h>

#include <cmath>

#include "bench/Ratio.h"
#include "host/Api/Access.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Mesh/Primitives.h"
#include "host/Nodes/Sets/Sets.h"

namespace bench {
namespace {

/// The next body must not inherit this one's scene, nor its pages.
void StopAndClearScene(Stopwatch& watch) {
    watch.Stop();
    host::NewScene();
}

host::Node& NewSceneWithGrid(int vertices) {
    host::NewScene();
    const host::Extent side{1, static_cast<int>(std::sqrt(vertices)) - 1};
    host::Node& shape = host::CreateNode("mesh");
    host::SetMesh(shape, host::MakePlane(side, side));
    return shape;
}

void WalkGridCorners(Stopwatch& watch, int vertices) {
    const MObject shape = host::ToObject(NewSceneWithGrid(vertices));
    const MFnMesh mesh(shape);
    watch.Restart();
    bool found = true;
    for (MItMeshPolygon face(shape); !face.isDone(); face.next()) {
        for (int corner = 0, count = face.polygonVertexCount(); corner < count; ++corner) {
            int uv = 0;
            MVector tangent;
            found &= face.getUVIndex(corner, uv) &&
                     mesh.getFaceVertexTangent(face.index(), face.vertexIndex(corner), tangent);
        }
    }
    StopAndClearScene(watch);
    Require(found, "every corner has a uv and a tangent");
}

void ShadeGridFaceByFace(Stopwatch& watch, int vertices) {
    const MDagPath path = host::ToPath({&NewSceneWithGrid(vertices)});
    MFnSet even(host::ToObject(host::CreateNode("shadingEngine"))),
        odd(host::ToObject(host::CreateNode("shadingEngine")));
    watch.Restart();
    bool added = true;
    for (MItMeshPolygon face(path); !face.isDone(); face.next())
        added &= (face.index() % 2 ? odd : even).addMember(path, face.polygon());
    StopAndClearScene(watch);
    Require(added, "every face joins its group");
}

void ShadeManyMeshes(Stopwatch& watch, int count) {
    host::NewScene();
    host::Node& group = host::NodeNamed("initialShadingGroup");
    std::vector<host::Node*> shapes(count);
    for (host::Node*& shape : shapes) shape = &host::CreateNode("mesh");
    watch.Restart();
    for (host::Node* shape : shapes) host::AddToSet(group, {{shape}});
    StopAndClearScene(watch);
}

void JoinManySets(Stopwatch& watch, int count) {
    host::NewScene();
    host::Node& member = host::CreateNode("transform");
    std::vector<host::Node*> sets(count);
    for (host::Node*& set : sets) set = &host::CreateNode("objectSet");
    watch.Restart();
    for (host::Node* set : sets) host::AddToSet(*set, {{&member}});
    StopAndClearScene(watch);
}

const GrowthRatio kJoinSets("host sets: one node joins 100,000 / 10,000 sets", JoinManySets, 100'000, 13);
const GrowthRatio kWalkCorners("host mesh: walk corners, 1,000,000 / 100,000 vertices", WalkGridCorners,
                               1'000'000, 13);
const GrowthRatio kShadeFaces("host mesh: shade face by face, 1,000,000 / 100,000", ShadeGridFaceByFace,
                              1'000'000, 13);
const GrowthRatio kShadeMeshes("host mesh: join one group, 100,000 / 10,000 meshes", ShadeManyMeshes, 100'000,
                               13);

}  // namespace
}  // namespace bench
