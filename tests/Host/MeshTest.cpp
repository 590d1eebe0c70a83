#include <gmock/gmock.h>
#include <maya/MDGModifier.h>
#include <maya/MFnMesh.h>
#include <maya/MItGeometry.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MObjectArray.h>

#include "Support/HostTest.h"
#include "host/Api/Access.h"
#include "host/Api/Values.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"

namespace {

using host::Items;
using testing::ElementsAre;
using testing::ElementsAreArray;

template <class Array, class T>
Array ArrayOf(std::initializer_list<T> items) {
    return Array(items.begin(), static_cast<unsigned>(items.size()));
}
MIntArray Ints(std::initializer_list<int> items) { return ArrayOf<MIntArray>(items); }
MFloatArray Floats(std::initializer_list<float> items) { return ArrayOf<MFloatArray>(items); }

class HostMesh : public HostTest {
protected:
    /// A unit square in the XY plane and a triangle on its right edge.
    MStatus MakeSquareAndTriangle(const MIntArray& counts = Ints({4, 3}),
                                  const MIntArray& connects = Ints({0, 1, 2, 3, 1, 4, 2}),
                                  int numVertices = 5) {
        const auto points = ArrayOf<MFloatPointArray, MFloatPoint>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}});
        MStatus status;
        created_ = mesh_.create(numVertices, static_cast<int>(counts.length()), points, counts, connects,
                                MObject::kNullObj, &status);
        return status;
    }

    MFnMesh mesh_;
    MObject created_;
};

TEST_F(HostMesh, RefusesBadTopologyAndLeavesNothingBehind) {
    const size_t nodes = host::AllNodes().size();
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({3}), Ints({0, 1, 5})));
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({3}), Ints({0, 1, -1})));
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({2}), Ints({0, 1})));
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({4}), Ints({0, 1, 2})));
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({3}), Ints({0, 1, 2, 3})));
    EXPECT_FALSE(MakeSquareAndTriangle(Ints({3}), Ints({0, 1, 2}), 6));
    EXPECT_EQ(host::AllNodes().size(), nodes);

    ASSERT_TRUE(MakeSquareAndTriangle());
    EXPECT_EQ(created_.apiType(), MFn::kTransform);
    EXPECT_EQ(mesh_.name(), "polySurfaceShape1");
}

TEST_F(HostMesh, SharesNormalsAtAVertexUntilTheyDiffer) {
    ASSERT_TRUE(MakeSquareAndTriangle());
    EXPECT_EQ(mesh_.numNormals(), 5);

    MVectorArray normals(1, MVector::xAxis);
    MIntArray faces = Ints({1}), vertices = Ints({2}), elsewhere = Ints({0});
    EXPECT_FALSE(mesh_.setFaceVertexNormals(normals, faces, elsewhere));
    ASSERT_TRUE(mesh_.setFaceVertexNormals(normals, faces, vertices));

    MFloatVectorArray all;
    mesh_.getNormals(all);
    ASSERT_EQ(all.length(), 6u);
    MItMeshPolygon polygon(mesh_.object());
    EXPECT_EQ(all[polygon.normalIndex(2)], MFloatVector(0, 0, 1));
    polygon.next();
    EXPECT_EQ(all[polygon.normalIndex(2)], MFloatVector(1, 0, 0));

    MStatus status;
    polygon.vertexIndex(3, &status);
    EXPECT_FALSE(status);
    polygon.next();
    EXPECT_TRUE(polygon.isDone());
}

TEST_F(HostMesh, ChecksUvsAndLeavesFacesUnmapped) {
    ASSERT_TRUE(MakeSquareAndTriangle());
    MString name = "map1";
    ASSERT_TRUE(mesh_.createUVSet(name));
    EXPECT_EQ(name, "map11");
    ASSERT_TRUE(mesh_.setUVs(Floats({0, 1, 0}), Floats({0, 0, 1}), &name));

    EXPECT_FALSE(mesh_.assignUVs(Ints({0, 3}), Ints({0, 1, 3}), &name));
    EXPECT_FALSE(mesh_.assignUVs(Ints({0, 2}), Ints({0, 1}), &name));
    EXPECT_FALSE(mesh_.assignUVs(Ints({0, 3}), Ints({0, 1}), &name));
    EXPECT_FALSE(mesh_.assignUVs(Ints({3}), Ints({0, 1, 2}), &name));
    EXPECT_FALSE(mesh_.renameUVSet("map1", name));
    ASSERT_TRUE(mesh_.assignUVs(Ints({0, 3}), Ints({2, 1, 0}), &name));
    EXPECT_EQ(mesh_.numUVs(), 0);

    MItMeshPolygon polygon(mesh_.object());
    int id = 0;
    EXPECT_FALSE(polygon.getUVIndex(0, id, &name));
    polygon.next();
    EXPECT_FALSE(polygon.getUVIndex(0, id));
    EXPECT_TRUE(polygon.getUVIndex(0, id, &name));
    EXPECT_EQ(id, 2);
}

TEST_F(HostMesh, TakesMinusOneForACornerWithoutColour) {
    ASSERT_TRUE(MakeSquareAndTriangle());
    EXPECT_FALSE(mesh_.setColors(MColorArray(2)));
    const MString name = mesh_.createColorSetWithName("paint");
    ASSERT_TRUE(mesh_.setColors(MColorArray(2)));
    EXPECT_FALSE(mesh_.assignColors(Ints({0, 0, 0, 0, 0, 0, 2})));
    EXPECT_FALSE(mesh_.assignColors(Ints({0, 0, 0})));
    ASSERT_TRUE(mesh_.assignColors(Ints({1, -1, 0, 1, 0, 0, 0}), &name));

    MIntArray ids;
    MItMeshPolygon(mesh_.object()).getColorIndices(ids, &name);
    EXPECT_THAT(Items(ids), ElementsAre(1, -1, 0, 1));
}

TEST_F(HostMesh, RefusesToQueueASetOrToMakeItForSomeInstances) {
    ASSERT_TRUE(MakeSquareAndTriangle());
    MDGModifier modifier;
    MIntArray instances = Ints({0});
    for (const auto& [queue, only] :
         {std::pair{&modifier, static_cast<MIntArray*>(nullptr)}, {nullptr, &instances}}) {
        MStatus uvs, colours;
        mesh_.createUVSetWithName("later", queue, only, &uvs);
        mesh_.createColorSetWithName("later", queue, only, &colours);
        EXPECT_EQ(uvs, MS::kNotImplemented);
        EXPECT_EQ(colours, MS::kNotImplemented);
    }
    EXPECT_EQ(mesh_.numUVSets(), 1);
    EXPECT_EQ(mesh_.numColorSets(), 0);
}

TEST_F(HostMesh, TangentsFollowTheUvsAlsoWhereTheyAreMirrored) {
    ASSERT_TRUE(MakeSquareAndTriangle());
    // On the square u runs up and v to the left. The triangle shares two uvs and folds back over it.
    mesh_.setUVs(Floats({0, 0, 1, 1, 0}), Floats({1, 0, 0, 1, 1}));
    mesh_.assignUVs(Ints({4, 3}), Ints({0, 1, 2, 3, 1, 4, 2}));
    for (const auto& [face, alongV] : {std::pair(0, -MVector::xAxis), {1, MVector::xAxis}}) {
        MVector tangent, binormal;
        ASSERT_TRUE(mesh_.getFaceVertexTangent(face, 1, tangent));
        ASSERT_TRUE(mesh_.getFaceVertexBinormal(face, 1, binormal));
        EXPECT_TRUE(tangent.isEquivalent(MVector::yAxis)) << face;
        EXPECT_TRUE(binormal.isEquivalent(alongV)) << face;
    }
}

TEST_F(HostMesh, PrimitivesAreClosedAndFaceOutward) {
    Mel("polyCube; polyCube -n box -sx 2 -sy 3 -w 4; polyPlane -sx 2 -sy 1;");
    MIntArray counts, connects;
    MFnMesh cube(GetPath("pCubeShape1"));
    cube.getVertices(counts, connects);
    EXPECT_THAT(Items(connects),
                ElementsAre(0, 1, 3, 2, 2, 3, 5, 4, 4, 5, 7, 6, 6, 7, 1, 0, 1, 7, 5, 3, 6, 0, 2, 4));
    EXPECT_EQ(cube.numNormals(), 24);
    EXPECT_EQ(cube.numUVs(), 14);

    MFnMesh box(GetPath("boxShape"));
    EXPECT_EQ(box.numVertices(), 24);
    EXPECT_EQ(box.numPolygons(), 22);
    EXPECT_EQ(box.boundingBox().max(), MPoint(2, 0.5, 0.5));
    MPointArray points;
    box.getPoints(points);
    for (MItMeshPolygon face(box.object()); !face.isDone(); face.next()) {
        MVector normal;
        box.getFaceVertexNormal(face.index(), face.vertexIndex(0), normal);
        EXPECT_GT(normal * MVector(points[face.vertexIndex(0)]), 0) << face.index();
    }

    MFloatVectorArray normals;
    MFnMesh(GetPath("pPlaneShape1")).getNormals(normals);
    EXPECT_EQ(Items(normals), std::vector(6, MFloatVector(0, 1, 0)));
}

TEST_F(HostMesh, APrimitiveIsMadeAgainWhenItsHistoryNodeChanges) {
    const std::vector<std::string> cube = MelStrings("polyCube -w 2 -sz 3");
    ASSERT_THAT(cube, ElementsAre("pCube1", "polyCube1"));
    Mel("polyPlane");
    const struct {
        const char* plug;
        std::vector<double> value;
    } defaults[] = {
        {"polyCube1.w", {2}},  {"polyCube1.h", {1}},    {"polyCube1.d", {1}},        {"polyCube1.sw", {1}},
        {"polyCube1.sh", {1}}, {"polyCube1.sd", {3}},   {"polyCube1.ax", {0, 1, 0}}, {"polyCube1.cuv", {3}},
        {"polyPlane1.w", {1}}, {"polyPlane1.sw", {10}}, {"polyPlane1.sh", {10}},     {"polyPlane1.cuv", {1}},
    };
    for (const auto& [plug, value] : defaults)
        EXPECT_THAT(MelFloats(std::string("getAttr ") + plug), ElementsAreArray(value)) << plug;

    // A grid of 2 by 2 by 4 points, all on the outside, then of 3 by 2 by 4.
    MFnMesh box(GetPath("pCubeShape1")), sheet(GetPath("pPlaneShape1"));
    EXPECT_EQ(box.numVertices(), 16);
    Mel("setAttr polyCube1.sw 2; setAttr polyCube1.h 5");
    EXPECT_EQ(box.numVertices(), 24);
    EXPECT_EQ(box.boundingBox().max(), MPoint(1, 2.5, 0.5));

    EXPECT_EQ(sheet.numVertices(), 121);
    Mel("setAttr polyPlane1.sh 2; setAttr polyPlane1.ax 1 0 0");
    EXPECT_EQ(sheet.numVertices(), 33);
    MFloatVectorArray normals;
    sheet.getNormals(normals);
    EXPECT_TRUE(normals[0].isEquivalent(MFloatVector(1, 0, 0), 1e-6f));
    EXPECT_NEAR(sheet.boundingBox().width(), 0, 1e-6);

    // Without history the mesh is made the same way, its height turned onto z, and no node is left over.
    Mel("polyCube -ch 0 -n bare -w 2 -h 3 -sz 3 -ax 0 0 1");
    EXPECT_THAT(MelStrings("ls -type polyCube"), ElementsAre("polyCube1"));
    EXPECT_EQ(MFnMesh(GetPath("bareShape")).numVertices(), 16);
    EXPECT_TRUE(MFnMesh(GetPath("bareShape")).boundingBox().max().isEquivalent(MPoint(1, 0.5, 1.5), 1e-6));
}

TEST_F(HostMesh, PointsTakeTheirOffsetsAndTheirPathsMatrix) {
    Mel("polyPlane -n sheet -sx 1 -sy 1; setAttr sheet.tx 10; setAttr sheetShape.pnts[0].pnty 2;");
    MItGeometry point(GetPath("sheet"));
    EXPECT_EQ(point.position(MSpace::kWorld), MPoint(9.5, 2, 0.5));
    ASSERT_TRUE(point.setPosition({11, 3, 0}, MSpace::kWorld));
    Mel("setAttr sheetShape.pnts[0].pnty 0;");
    EXPECT_EQ(point.position(), MPoint(1, 1, 0));

    MStatus status;
    MObject shape = GetPath("sheetShape").node();
    MItGeometry(shape).position(MSpace::kWorld, &status);
    EXPECT_FALSE(status);
}

const host::NodeTypes kMeshTestTexture{
    {.name = "meshTestTexture",
     .fn = MFn::kTexture2d,
     .attributes = {host::attr::Color("outColor", "oc"),
                    host::attr::Compound(
                        "uvCoord", "uv",
                        {host::attr::Float("uCoord", "u"), host::attr::Float("vCoord", "v")})}},
};

TEST_F(HostMesh, AUvSetIsNamedByItsPlug) {
    Mel("polyCube");
    MFnMesh cube(GetPath("pCubeShape1"));
    const auto names = [&] {
        MStringArray sets;
        EXPECT_TRUE(cube.getUVSetNames(sets));
        std::vector<std::string> text;
        for (unsigned i = 0; i < sets.length(); ++i) text.emplace_back(sets[i].asChar());
        return text;
    };
    EXPECT_THAT(names(), ElementsAre("map1"));
    Mel("setAttr pCubeShape1.uvSet[0].uvSetName -type \"string\" paint");
    EXPECT_THAT(names(), ElementsAre("paint"));
    Mel("setAttr polyCube1.w 2");
    EXPECT_THAT(names(), ElementsAre("paint"));  // once the primitive has made the mesh again too
    EXPECT_EQ(cube.numUVs("paint"), 14);

    ASSERT_TRUE(cube.renameUVSet("paint", "skin"));
    EXPECT_THAT(names(), ElementsAre("skin"));
    EXPECT_EQ(MelString("getAttr pCubeShape1.uvst[0].uvsn"), "skin");
}

TEST_F(HostMesh, ATextureUsesTheFirstUvSetUntilItIsLinked) {
    Mel("polyCube; createNode meshTestTexture -n used; createNode meshTestTexture -n unused; connectAttr "
        "used.outColor lambert1.color;");
    MFnMesh cube(GetPath("pCubeShape1"));
    cube.createUVSetWithName("second");
    const auto texturesOf = [&](const char* set) {
        MObjectArray textures;
        EXPECT_TRUE(cube.getAssociatedUVSetTextures(set, textures));
        return textures.length();
    };
    EXPECT_EQ(texturesOf("map1"), 1u);
    EXPECT_EQ(texturesOf("second"), 0u);

    Mel("uvLink -make -uvSet pCubeShape1.uvSet[1].uvSetName -texture used;");
    EXPECT_EQ(texturesOf("map1"), 0u);
    EXPECT_EQ(texturesOf("second"), 1u);
    EXPECT_THAT(MelStrings("uvLink -q -texture used"), ElementsAre("pCubeShape1.uvSet[1].uvSetName"));
    EXPECT_THAT(MelStrings("uvLink -q -uvSet pCubeShape1.uvSet[1].uvSetName"), ElementsAre("used"));
    EXPECT_THAT(MelStrings("uvLink -q -uvSet pCubeShape1.uvSet[0].uvSetName"), testing::IsEmpty());
}

}  // namespace
