#include <maya/MFnMesh.h>
#include <maya/MItMeshPolygon.h>

#include "Support/ImportTest.h"
#include "host/Api/Values.h"

namespace YRT::Importer {
namespace {

using host::Items;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

/// Both meshes are a square of points 0, 1, 2, 3 and a triangle of points 1, 4, 2.
class ImportMeshes : public ImportTest {
protected:
    template <class Mesh>
    Mesh& MakePoints(const std::string& name) {
        Mesh& mesh = MakeShape<Mesh>(name, holder);
        mesh.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0.5f, 0}});
        return mesh;
    }
    XPolygonMesh& MakePolygons(const std::string& name, XIndexArray points = {0, 1, 2, 3, 1, 4, 2}) {
        XPolygonMesh& mesh = MakePoints<XPolygonMesh>(name);
        mesh.SetPolyCounts({4, 3});
        mesh.SetPointIndexSet(mesh.CreateIndexSet("points"));
        mesh.GetPointIndexSet()->SetIndices(std::move(points));
        return mesh;
    }
    /// Without `indices` it names an index set that is not there.
    static void AddSet(XPolygonMesh& mesh, const std::string& name, XVertexSetUsage usage, std::uint32_t size,
                       const std::vector<float>& floats, const XIndexArray& indices) {
        XVertexSet& set =
            *mesh.CreateVertexSet(name, static_cast<std::uint32_t>(floats.size() / size), size, usage);
        std::copy(floats.begin(), floats.end(), set.GetFloats().begin());
        set.SetIndexSetName(name);
        if (!indices.empty()) mesh.CreateIndexSet(name)->SetIndices(indices);
    }

    static std::vector<MString> UvSets(const char* shape) {
        MStringArray names;
        MFnMesh(GetNode(shape)).getUVSetNames(names);
        return Items(names);
    }
    /// The u of each corner, -1 where it has none; v must be its negative.
    static std::vector<float> CornerUs(const char* shape, const MString& set) {
        MFloatArray us, vs;
        EXPECT_TRUE(MFnMesh(GetNode(shape)).getUVs(us, vs, &set));
        for (unsigned i = 0; i < us.length(); ++i) EXPECT_EQ(vs[i], -us[i]);
        return EachCorner(shape, [&](MItMeshPolygon& face, int corner) {
            int id = 0;
            return face.getUVIndex(corner, id, &set) ? us[id] : -1;
        });
    }
    /// The alpha of each corner, -1 where it has no colour.
    static std::vector<float> CornerAlphas(const char* shape, const MString& set) {
        MColorArray colours;
        EXPECT_TRUE(MFnMesh(GetNode(shape)).getColors(colours, &set));
        return EachCorner(shape, [&](MItMeshPolygon& face, int corner) {
            int id = 0;
            return face.getColorIndex(corner, id, &set) && id >= 0 ? colours[id].a : -1;
        });
    }
    /// The x of each corner's normal. The flat mesh's own is 0.
    static std::vector<float> CornerNormals(const char* shape) {
        MFloatVectorArray normals;
        MFnMesh(GetNode(shape)).getNormals(normals);
        return EachCorner(
            shape, [&](MItMeshPolygon& face, int corner) { return normals[face.normalIndex(corner)].x; });
    }
    static std::vector<float> CornerXs(const char* shape) {
        MFloatPointArray points;
        MFnMesh(GetNode(shape)).getPoints(points);
        return EachCorner(
            shape, [&](MItMeshPolygon& face, int corner) { return points[face.vertexIndex(corner)].x; });
    }

    XBone& holder = MakeBone("holder");

private:
    template <class ValueOf>
    static std::vector<float> EachCorner(const char* shape, ValueOf valueOf) {
        std::vector<float> values;
        for (MItMeshPolygon face(GetNode(shape)); !face.isDone(); face.next()) {
            for (unsigned corner = 0; corner < face.polygonVertexCount(); ++corner)
                values.push_back(valueOf(face, corner));
        }
        return values;
    }
};

TEST_F(ImportMeshes, AMeshArrivesWithNormalsNumberedUvSetsAndColours) {
    XMesh& mesh = MakePoints<XMesh>("|holder|shape");
    mesh.SetNormals({{1, 0, 0}, {-1, 0, 0}});
    mesh.AddUvSet("diffuse", {{2, -2}, {3, -3}});
    mesh.AddUvSet("light", {{4, -4}, {5, -5}});
    mesh.AddFace({{0, 0, {0, 1}}, {1, 1, {1, 1}}, {2, 1, {1, kNoIndex}}, {3, 0, {0, 0}}});
    mesh.AddFace({{1, 0, {1, 1}}, {4, 0, {0, 0}}, {2, 1, {0, 1}}});
    XMeshVertexColours& colours = Make<XMeshVertexColours>("colours");
    colours.SetMesh(&mesh);
    for (const char* name : {"A", "B"}) {
        XColourSet set{name, {{1, 0, 0, 0.25f}, {0, 1, 0, 0.5f}}};
        set.faces.Add(std::vector<std::uint32_t>{0, 1, kNoIndex, 0});
        if (set.name == "B") set.faces.Add(std::vector<std::uint32_t>{1, 1, 0});
        colours.AddColourSet(std::move(set));
    }

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(CornerXs("holder|shape"), ElementsAre(0, 1, 1, 0, 1, 2, 1));
    EXPECT_THAT(CornerNormals("shape"), ElementsAre(1, -1, -1, 1, 1, 1, -1));
    EXPECT_THAT(UvSets("shape"), ElementsAre("map1", "map2"));
    EXPECT_THAT(CornerUs("shape", "map1"), ElementsAre(2, 3, 3, 2, 3, 2, 2));
    EXPECT_THAT(CornerUs("shape", "map2"), ElementsAre(-1, -1, -1, -1, 5, 4, 5));
    EXPECT_THAT(CornerAlphas("shape", "A"), ElementsAre(0.25, 0.5, -1, 0.25, -1, -1, -1));
    EXPECT_THAT(CornerAlphas("shape", "B"), ElementsAre(0.25, 0.5, -1, 0.25, 0.5, 0.5, 0.25));
    EXPECT_EQ(MFnMesh(GetNode("shape")).currentColorSetName(), "B");
}

TEST_F(ImportMeshes, APolygonMeshKeepsTheNamesOfItsSets) {
    XPolygonMesh& mesh = MakePolygons("|holder|shape");
    AddSet(mesh, "normals", XVertexSetUsage::kNormal, 3, {1, 0, 0, -1, 0, 0}, {0, 1, 1, 0, 0, 0, 1});
    AddSet(mesh, "uvA", XVertexSetUsage::kTexCoord, 2, {2, -2, 3, -3}, {0, 1, 1, 0, 1, kNoIndex, 0});
    AddSet(mesh, "paint", XVertexSetUsage::kColour, 4, {1, 0, 0, 0.25, 0, 1, 0, 0.5},
           {0, 1, kNoIndex, 0, 1, 1, 0});
    AddSet(mesh, "map1", XVertexSetUsage::kTexCoord, 2, {4, -4, 5, -5}, {1, 1, 0, 0, 1, 0, 1});

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(CornerXs("holder|shape"), ElementsAre(0, 1, 1, 0, 1, 2, 1));
    EXPECT_THAT(CornerNormals("shape"), ElementsAre(1, -1, -1, 1, 1, 1, -1));
    EXPECT_THAT(UvSets("shape"), ElementsAre("uvA", "map1"));
    EXPECT_THAT(CornerUs("shape", "uvA"), ElementsAre(2, 3, 3, 2, -1, -1, -1));
    EXPECT_THAT(CornerUs("shape", "map1"), ElementsAre(5, 5, 4, 4, 5, 4, 5));
    EXPECT_THAT(CornerAlphas("shape", "paint"), ElementsAre(0.25, 0.5, -1, 0.25, 0.5, 0.5, 0.25));
}

TEST_F(ImportMeshes, SetsThatMayaCannotHoldArePassedOverInSilence) {
    XPolygonMesh& mesh = MakePolygons("shape");
    const XIndexArray zeros = {0, 0, 0, 0, 0, 0, 0};
    AddSet(mesh, "normals", XVertexSetUsage::kNormal, 4, {1, 0, 0, 0}, zeros);
    AddSet(mesh, "uvw", XVertexSetUsage::kTexCoord, 3, {1, 2, 3}, zeros);
    AddSet(mesh, "unindexed", XVertexSetUsage::kTexCoord, 2, {1, -1}, {});
    AddSet(mesh, "uvB", XVertexSetUsage::kTexCoord, 2, {2, -2}, zeros);
    AddSet(mesh, "rgb", XVertexSetUsage::kColour, 3, {1, 1, 1}, zeros);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(CornerNormals("shape"), testing::Each(0));
    EXPECT_THAT(UvSets("shape"), ElementsAre("map1", "uvB"));
    EXPECT_THAT(CornerAlphas("shape", "rgb"), testing::Each(-1));
}

TEST_F(ImportMeshes, ABadIndexInASetCostsItsCornerAndOneWarning) {
    XPolygonMesh& mesh = MakePolygons("shape");
    AddSet(mesh, "normals", XVertexSetUsage::kNormal, 3, {1, 0, 0}, {0, 1, 0, 9, 0, 0, 0});
    AddSet(mesh, "map1", XVertexSetUsage::kTexCoord, 2, {2, -2}, {0, 0, 0x80000000, 0, 0, 0, 0});
    AddSet(mesh, "paint", XVertexSetUsage::kColour, 4, {1, 0, 0, 0.25}, {0, 0, 0, 0, 0});

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(),
                ElementsAre("Expected normal indices below 1, found 1 at corner 1 in mesh shape",
                            HasSubstr("found 2147483648 at corner 2"), HasSubstr("found none at corner 5")));
    EXPECT_THAT(CornerNormals("shape"), ElementsAre(1, 0, 1, 0, 1, 1, 1));
    EXPECT_THAT(CornerUs("shape", "map1"), ElementsAre(-1, -1, -1, -1, 2, 2, 2));
    EXPECT_THAT(CornerAlphas("shape", "paint"), ElementsAre(0.25, 0.25, 0.25, 0.25, 0.25, -1, -1));
}

TEST_F(ImportMeshes, AShapeThatCannotBeBuiltIsNamedAndTheOthersArrive) {
    MakePoints<XMesh>("badPoint").AddFace({{0}, {1}, {5}});
    MakePolygons("fewIndices", {0, 1, 2});
    Make<XMesh>("noInstance");
    MakePoints<XPolygonMesh>("noPointSet").SetPolyCounts({3});
    MakeShape<XHermiteCurve>("noBuilder", holder);
    MakePolygons("whole");

    EXPECT_TRUE(ImportModel());
    const std::string failed = "Failed to create shape node ";
    EXPECT_THAT(shown.warnings, ElementsAre(failed + "badPoint", failed + "fewIndices", failed + "noBuilder",
                                            failed + "noInstance", failed + "noPointSet"));
    EXPECT_THAT(shown.errors,
                testing::IsSupersetOf({"Expected point indices below 5, found 5 at corner 2 in mesh badPoint",
                                       "Expected 7 point indices, found 3 in mesh fewIndices"}));
    EXPECT_THAT(MelStrings("listRelatives -children holder"), ElementsAre("whole"));
}

}  // namespace
}  // namespace YRT::Importer
