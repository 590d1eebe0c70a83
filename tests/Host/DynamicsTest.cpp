#include "Support/HostTest.h"

namespace {

using HostDynamics = HostTest;

TEST_F(HostDynamics, EachConnectionTakesTheNextElementAtBothEnds) {
    Mel(R"(particle -n a; particle -n b; emitter -n one -pos 0 0 0; emitter -n two -pos 0 0 0;
           createNode gravityField -n fall;
           connectDynamic -em two a; connectDynamic -em one -em two -f fall b a;)");
    for (const char* ends : {"one.output[0] bShape.newParticles[0]", "two.output[1] bShape.newParticles[1]",
                             "aShape.seed[1] one.seed[1]", "fall.outputForce[1] aShape.inputForce[0]",
                             "aShape.fieldData fall.inputData[1]", "time1.outTime aShape.currentTime"})
        EXPECT_EQ(MelInt(std::string("isConnected ") + ends), 1) << ends;
}

TEST_F(HostDynamics, AnEmitterOnGeometrySitsAtItsCentroid) {
    Mel(R"(polyCube -n box; setAttr box.t 10 0 0; setAttr boxShape.pnts[0] 8 16 24;
           emitter -n spray -type surface box;)");
    EXPECT_THAT(MelFloats("getAttr spray.translate"), FloatsNear({1, 2, 3}));
    EXPECT_THAT(MelFloats("getAttr spray.ownerCentroid"), FloatsNear({11, 2, 3}));
}

// As a saved scene has it: the attribute is added without a default, and the command sets it.
TEST_F(HostDynamics, TheParticleCommandAddsALifespanAndSetsIt) {
    Mel("particle -n dust");
    EXPECT_EQ(MelString("addAttr -q -at dustShape.lifespan"), "double");
    EXPECT_EQ(MelFloat("addAttr -q -dv dustShape.lifespan"), 0);
    EXPECT_EQ(MelFloat("getAttr dustShape.lifespan"), 1);
}

TEST_F(HostDynamics, RefusesNodesOfTheWrongKind) {
    Mel("particle -n dust; createNode transform -n empty; createNode dragField -n drag;");
    for (const char* script :
         {"connectDynamic -em drag dust", "connectDynamic -f drag empty", "connectDynamic dust",
          "emitter -type surface empty", "emitter -type odd -pos 0 0 0"})
        EXPECT_NE(MelError(script), "") << script;
    EXPECT_THAT(MelStrings("ls -type pointEmitter"), testing::IsEmpty());
}

}  // namespace
