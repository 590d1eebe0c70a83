#include <maya/MFnCamera.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MItGeometry.h>
#include <maya/MSelectionList.h>

#include <numbers>

#include "Support/HostTest.h"
#include "host/Api/Values.h"
#include "host/Graph/Scene.h"

namespace {

using HostShapes = HostTest;
using NodeNames = std::vector<std::string>;

TEST_F(HostShapes, ACurveGetsClampedKnotsAndItsCvsFollowTheirKeys) {
    Mel("curve -n path -d 2 -p 0 0 0 -p 1 0 0 -p 2 5 0 -p 3 0 0; setAttr path.tx 10;"
        "setKeyframe -t 9 -v 7 \"path.cp[2].yv\"; currentTime 9;");
    const MFnNurbsCurve curve(GetPath("path"));
    MDoubleArray knots;
    MPointArray cvs;
    ASSERT_TRUE(curve.getKnots(knots));
    EXPECT_EQ(host::Items(knots), (std::vector<double>{0, 0, 1, 2, 2}));
    ASSERT_TRUE(curve.getCVs(cvs, MSpace::kWorld));
    EXPECT_EQ(cvs[2], MPoint(12, 7, 0));
}

TEST_F(HostShapes, TheOverlapOfAPeriodicSurfaceMovesWithTheCvsThatItRepeats) {
    Mel("surface -n tube -du 1 -dv 1 -fv periodic -ku 0 -ku 1 -kv 0 -kv 1 -kv 2"
        " -p 0 0 0 -p 0 1 0 -p 0 0 0 -p 1 0 0 -p 1 1 0 -p 1 0 0; setAttr \"tube.cp[3].zv\" 4;");
    MPointArray cvs;
    ASSERT_TRUE(MFnNurbsSurface(GetPath("tube")).getCVs(cvs));
    EXPECT_EQ(cvs[5], MPoint(1, 0, 4));
    EXPECT_EQ(cvs[2], MPoint(0, 0, 0));
}

/// Maya's points of a periodic curve or surface: the CVs bound to the first ones are left out of the geometry
/// iterator, components and weights, and kept in the CVs.
class PeriodicShapes : public HostTest {
protected:
    /// A cubic ring of 4 spans: 7 CVs, of which the last 3 repeat the first 3.
    void MakeRing() {
        Mel("curve -n ring -d 3 -per on -k -2 -k -1 -k 0 -k 1 -k 2 -k 3 -k 4 -k 5 -k 6"
            " -p 1 0 0 -p 0 1 0 -p -1 0 0 -p 0 -1 0 -p 1 0 0 -p 0 1 0 -p -1 0 0;"
            "createNode joint -n hip;");
    }
    /// Open and linear in u with 2 CVs, periodic and cubic in v with 4 spans and 7 CVs. CV (i, j) is at
    /// (i, j mod 4, 0).
    void MakeTube() {
        std::string points;
        for (int i = 0; i < 14; ++i)
            points += " -p " + std::to_string(i / 7) + ' ' + std::to_string(i % 7 % 4) + " 0";
        Mel("surface -n tube -du 1 -dv 3 -fv periodic -ku 0 -ku 1 -kv -2 -kv -1 -kv 0 -kv 1 -kv 2 -kv 3 -kv 4"
            " -kv 5 -kv 6" +
            points + "; createNode joint -n hip;");
    }
    static std::vector<std::pair<int, MPoint>> Walk(MItGeometry&& points) {
        std::vector<std::pair<int, MPoint>> walked;
        for (; !points.isDone(); points.next()) walked.emplace_back(points.index(), points.position());
        return walked;
    }
    static std::vector<std::pair<int, MPoint>> Walk(const std::string& component) {
        MSelectionList items;
        MDagPath path;
        MObject points;
        EXPECT_TRUE(items.add(component.c_str()));
        EXPECT_TRUE(items.getDagPath(0, path, points));
        return Walk(MItGeometry(path, points));
    }
};

TEST_F(PeriodicShapes, ACurveHasOnePointPerSpanAndKeepsEveryCv) {
    MakeRing();
    const MFnNurbsCurve curve(GetPath("ring"));
    EXPECT_EQ(curve.numCVs(), 7);
    EXPECT_EQ(Walk(MItGeometry(GetPath("ring"))),
              (std::vector<std::pair<int, MPoint>>{
                  {0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {-1, 0, 0}}, {3, {0, -1, 0}}}));

    MItGeometry first(GetPath("ring"));
    ASSERT_TRUE(first.setPosition({2, 0, 0}));
    MPointArray cvs;
    ASSERT_TRUE(curve.getCVs(cvs));
    ASSERT_EQ(cvs.length(), 7u);
    EXPECT_EQ(cvs[4], MPoint(2, 0, 0));
    EXPECT_EQ(cvs[6], MPoint(-1, 0, 0));

    Mel("cluster -n pull ring; skinCluster -n skin hip ring; select ring.cv[*];");
    EXPECT_EQ(MelStrings("sets -q pullSet"), (NodeNames{"curveShape1.cv[0:3]"}));
    EXPECT_EQ(MelStrings("ls -sl"), (NodeNames{"curveShape1.cv[0:3]"}));
    MFloatArray weights;
    ASSERT_TRUE(MFnWeightGeometryFilter(GetNode("pull")).getWeights(GetPath("ring"), MObject(), weights));
    EXPECT_EQ(weights.length(), 4u);
    EXPECT_EQ(MelInt("getAttr -s skin.wl"), 4);
    EXPECT_NE(MelError("select ring.cv[4]"), "");
}

TEST_F(PeriodicShapes, ASurfaceCountsPerSpanInItsPeriodicDirectionAndNamesCvsByRowAndColumn) {
    MakeTube();
    const MFnNurbsSurface surface(GetPath("tube"));
    EXPECT_EQ(surface.numCVsInV(), 7);
    MPointArray cvs;
    ASSERT_TRUE(surface.getCVs(cvs));
    EXPECT_EQ(cvs.length(), 14u);
    EXPECT_EQ(MItGeometry(GetPath("tube")).count(), 8);
    EXPECT_EQ(Walk("tube.cv[1][2:3]"), (std::vector<std::pair<int, MPoint>>{{6, {1, 2, 0}}, {7, {1, 3, 0}}}));

    Mel("cluster -n whole tube; cluster -n pinch tube.cv[1][2:3] tube.cv[0][0]; skinCluster -n skin hip "
        "tube;");
    EXPECT_EQ(MelStrings("sets -q wholeSet"), (NodeNames{"surfaceShape1.cv[0:1][0:3]"}));
    EXPECT_EQ(MelStrings("sets -q pinchSet"),
              (NodeNames{"surfaceShape1.cv[0][0]", "surfaceShape1.cv[1][2:3]"}));
    EXPECT_EQ(MelInt("getAttr -s skin.wl"), 8);
    for (const char* outside : {"select tube.cv[0][4]", "select tube.cv[2][0]", "select tube.cv[3]"})
        EXPECT_NE(MelError(outside), "") << outside;
}

TEST_F(HostShapes, ASetNamesASurfacesCvsInBlocksOfRowsThatFollowEachOther) {
    // Three rows of CVs in u, two columns in v.
    Mel("surface -n sheet -du 1 -dv 1 -ku 0 -ku 1 -ku 2 -kv 0 -kv 1"
        " -p 0 0 0 -p 0 1 0 -p 1 0 0 -p 1 1 0 -p 2 0 0 -p 2 1 0;");
    const struct {
        const char* members;
        NodeNames answer;
    } cases[] = {
        {"sheet.cv[0][1] sheet.cv[2][1]", {"surfaceShape1.cv[0][1]", "surfaceShape1.cv[2][1]"}},
        {"sheet.cv[0][1] sheet.cv[1][1]", {"surfaceShape1.cv[0:1][1]"}},
    };
    for (const auto& [members, answer] : cases) {
        Mel(std::string("sets -n picked ") + members);
        EXPECT_EQ(MelStrings("sets -q picked"), answer) << members;
        Mel("delete picked");
    }
}

TEST_F(HostShapes, NurbsThatDoNotAddUpAreRefusedAndLeaveNothing) {
    const size_t nodes = host::AllNodes().size();
    const char* const scripts[] = {
        "curve -p 0 0 0 -p 1 0 0 -p 2 0 0",
        "curve -d 0 -p 0 0 0 -k 0",
        "curve -d 1 -p 0 0 0 -p 1 0 0 -k 0 -k 1 -k 2",
        "curve -d 1 -p 0 0 0 -p 1 0 0 -k 1 -k 0",
        "curve -d 1 -p 0 0 0 -p 1 0 0 -k 1 -k 1",
        "curve -d 1 -per on -p 0 0 0 -p 1 0 0 -p 2 0 0 -k 0 -k 1 -k 2",
        "surface -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 1 0 0",
    };
    for (const char* script : scripts) EXPECT_NE(MelError(script), "") << script;
    EXPECT_EQ(host::AllNodes().size(), nodes);
}

TEST_F(HostShapes, ACamerasFieldsOfViewFollowApertureAndFocalLength) {
    Mel("createNode camera -n eye; setAttr eye.cameraAperture 2 1; setAttr eye.focalLength 25.4;");
    MFnCamera camera(GetNode("eye"));
    EXPECT_DOUBLE_EQ(camera.aspectRatio(), 2);
    EXPECT_DOUBLE_EQ(camera.horizontalFieldOfView(), std::numbers::pi / 2);
    ASSERT_TRUE(camera.setVerticalFieldOfView(std::numbers::pi / 2));
    EXPECT_NEAR(MelFloat("getAttr eye.focalLength"), 12.7, 1e-9);
    EXPECT_FALSE(camera.setHorizontalFieldOfView(0));
}

TEST_F(HostShapes, ALocatorsWorldPositionIsItsLocalOneTransformed) {
    Mel("createNode transform -n holder; createNode locator -n mark -p holder;"
        "setAttr holder.t 1 2 3; setAttr holder.sx 2; setAttr mark.localPosition 5 0 1;");
    EXPECT_THAT(MelFloats("getAttr mark.worldPosition"), FloatsNear({11, 2, 4}));
}

}  // namespace
