#include <maya/MFnCamera.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include <numbers>

#include "Support/HostTest.h"
#include "host/Api/Values.h"
#include "host/Graph/Scene.h"

namespace {

using HostShapes = HostTest;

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
