#include <maya/MFnMesh.h>

#include <cmath>
#include <utility>

#include "bench/Importer/TimeImport.h"
#include "host/Api/Access.h"
#include "host/Graph/Scene.h"

namespace bench {
namespace {

using namespace YRT;

/// A square of `side` by `side` points under a new bone, with normals, uvs and the material.
XPolygonMesh& AddImportGrid(XModel& model, XBone& root, const XLambert& material, std::uint32_t side,
                            int number) {
    XPolygonMesh& mesh = *model.CreateNode<XPolygonMesh>();
    model.SetNodeName(&mesh, "gridShape" + std::to_string(number));
    XBone& bone = *model.CreateNode<XBone>();
    model.SetNodeName(&bone, "grid" + std::to_string(number));
    root.AddChild(&bone);
    model.CreateInstance(&bone, &mesh)->SetMaterial(&material);

    XVec3Array points;
    XIndexArray counts, corners;
    for (std::uint32_t i = 0; i < side * side; ++i) {
        Append(points, {static_cast<float>(i % side), static_cast<float>(i / side), 0});
        if (i % side == side - 1 || i / side == side - 1) continue;
        Append(counts, 4);
        for (const std::uint32_t corner : {i, i + 1, i + side + 1, i + side}) Append(corners, corner);
    }
    mesh.SetPoints(std::move(points));
    mesh.SetPolyCounts(std::move(counts));
    mesh.SetPointIndexSet(mesh.CreateIndexSet("points"));
    mesh.GetPointIndexSet()->SetIndices(std::move(corners));
    mesh.CreateVertexSet("normals", side * side, 3, XVertexSetUsage::kNormal)->SetIndexSetName("points");
    mesh.CreateVertexSet("map1", side * side, 2, XVertexSetUsage::kTexCoord)->SetIndexSetName("points");
    return mesh;
}

void ImportGrids(Stopwatch& watch, int count, int side) {
    const auto build = [&](XModel& model) {
        const XLambert& material = *model.CreateNode<XLambert>();
        XBone& root = *model.CreateNode<XBone>();
        for (int number = 1; number <= count; ++number) AddImportGrid(model, root, material, side, number);
    };
    TimeImport(watch, build, [&] {
        const MFnMesh last(host::ToObject(host::NodeNamed("gridShape" + std::to_string(count))));
        Require(last.numVertices() == side * side && last.numUVs() == side * side, "the last mesh is whole");
    });
}

void ImportLargeMesh(Stopwatch& watch, int vertices) {
    ImportGrids(watch, 1, static_cast<int>(std::sqrt(vertices)));
}
void ImportManyMeshes(Stopwatch& watch, int count) { ImportGrids(watch, count, 2); }

void ImportManyInstances(Stopwatch& watch, int count) {
    const auto build = [&](XModel& model) {
        const XLambert& material = *model.CreateNode<XLambert>();
        XPolygonMesh& mesh = AddImportGrid(model, *model.CreateNode<XBone>(), material, 2, 1);
        for (int i = 1; i < count; ++i)
            model.CreateInstance(model.CreateNode<XBone>(), &mesh)->SetMaterial(&material);
    };
    TimeImport(watch, build, [&] {
        Require(std::cmp_equal(host::NodeNamed("gridShape1").InstanceCount(), count),
                "every instance is placed");
    });
}

const GrowthRatio kImportLargeMesh("import: a mesh, 1,000,000 / 100,000 vertices", ImportLargeMesh, 1'000'000,
                                   13);
const GrowthRatio kImportManyMeshes("import: transforms with meshes, 100,000 / 10,000", ImportManyMeshes,
                                    100'000, 13);
const GrowthRatio kImportManyInstances("import: instances of one mesh, 100,000 / 10,000", ImportManyInstances,
                                       100'000, 13);

}  // namespace
}  // namespace bench
