// What an export changes in the scene in order to write it, and gives back afterwards.

#include <YRT/Deformers/Cluster.h>
#include <YRT/Geometry/Geometry.h>

#include "Support/ExportTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A skinned plane whose knee is posed away from the bind pose, with the plane selected.
class ExportPosedScene : public ExportTest {
protected:
    ExportPosedScene() {
        Mel(R"(createNode joint -n hip; createNode joint -n knee -p hip; setAttr knee.tx 1;
               polyPlane -n body -sx 1 -sy 1; skinCluster -n skin hip body; setAttr knee.rz 30;
               select -r body;)");
    }

    /// The knee as the file holds it: in the bind pose.
    void ExpectKneeWrittenInBindPose(const std::string& text) {
        EXPECT_THAT(Chunk(text, "JOINT knee"), HasSubstr("\trotation\t0 0 0 1\n"));
    }

    void ExpectSceneAsBefore() {
        EXPECT_DOUBLE_EQ(MelFloat("getAttr knee.rz"), 30);
        EXPECT_THAT(MelStrings("ls -sl"), ElementsAre("body"));
    }
};

TEST_F(ExportPosedScene, PutsBackThePoseAndTheSelectionWithoutChangingTheFile) {
    ExpectKneeWrittenInBindPose(Export("-anim=0;"));
    ExpectSceneAsBefore();

    // Animation is sampled in the bind pose as before, and the pose is back after it too.
    ExpectKneeWrittenInBindPose(Export());
    ExpectSceneAsBefore();
}

TEST_F(ExportPosedScene, PutsBackThePoseAfterAFailedExport) {
    host::FailCall("MItGeometry::allPositions");
    EXPECT_FALSE(TryExport());
    ExpectSceneAsBefore();
}

TEST_F(ExportPosedScene, ADrivenChannelIsLeftToItsDriver) {
    // Another node's rotation feeds the whole of the knee's, or a curve keys the channel itself.
    for (const bool wholeRotation : {true, false}) {
        SCOPED_TRACE(wholeRotation);
        if (wholeRotation) Mel("createNode transform -n leader; connectAttr leader.r knee.r;");
        Key(wholeRotation ? "leader.rz" : "knee.rz", 10, 50);
        Mel("currentTime 2");
        Init("-anim=0;");
        Mel("yrtExport");
        ASSERT_TRUE(Save());
        // The time stays where the export left it, at frame 0, until yrtTerminate; the curve gives its first
        // key there.
        ASSERT_EQ(MelFloat("currentTime -q"), 0);
        EXPECT_DOUBLE_EQ(MelFloat("getAttr knee.rz"), 10);
        Mel("yrtTerminate");
        EXPECT_DOUBLE_EQ(MelFloat("getAttr knee.rz"), 30);
        if (wholeRotation) Mel("disconnectAttr leader.r knee.r");
    }
}

TEST_F(ExportPosedScene, MovesAndSwitchesOffLockedChannelsAndLocksThemAgain) {
    // Nothing deforms in the host, so the envelope itself moves a point.
    Mel(R"(curve -d 1 -p 0 0 0 -p 1 0 0; cluster -n pull curve1; setAttr pull.en 0.5;
           connectAttr pull.en curveShape1.cp[1].yv; select -r body;
           setAttr -lock true pull.en; setAttr -lock true knee.r; setAttr -lock true body.v;)");
    const std::string text = ExportAndLoad("-anim=0;");
    ExpectKneeWrittenInBindPose(text);
    EXPECT_EQ(Get<YRT::XGeometry>("curveShape1").GetPoints()[1].y, 0);
    EXPECT_EQ(Get<YRT::XCluster>("pull").GetEnvelopeWeight(), 0.5f);
    EXPECT_THAT(shown.errors, IsEmpty());

    ExpectSceneAsBefore();
    EXPECT_EQ(MelFloat("getAttr curveShape1.cp[1].yv"), 0.5);
    for (const char* plug : {"pull.en", "knee.r", "body.v"})
        EXPECT_EQ(MelInt(std::string("getAttr -lock ") + plug), 1) << plug;
    EXPECT_EQ(MelInt("getAttr -lock knee.rx"), 1);
    EXPECT_EQ(MelInt("getAttr -lock knee.tx"), 0);
}

}  // namespace
