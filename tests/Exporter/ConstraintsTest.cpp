// Constraints, IK chains, and the evaluation that is switched off around the shapes.

#include "Support/ExportTest.h"
#include "host/Graph/NodeType.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const host::NodeTypes kForeignConstraintType{{.name = "foreignConstraint", .base = "constraint"}};

/// Two targets with the weights 0.25 and 0.75, and the lines that follow them at the scaling factor 2.
const struct ConstraintCase {
    std::string command, chunk, first, second, lines;
} kConstraintCases[] = {
    {"aimConstraint -o 90 -45 180 -aim 0 0 1 -u -1 0 0", "AIM", "a", "b",
     "\taim_vector 0 0 1\n\tup_vector -1 0 0\n\toffset 1.5708 -0.785398 3.14159\n"},
    {"geometryConstraint", "GEOMETRY", "cubeShape", "planeShape", ""},
    {"normalConstraint -aim 1 2 3 -u 4 5 6", "NORMAL", "cubeShape", "planeShape",
     "\taim_vector 1 2 3\n\tup_vector 4 5 6\n"},
    {"orientConstraint -o 180 0 -90", "ORIENT", "a", "b", "\toffset 3.14159 0 -1.5708\n"},
    {"parentConstraint", "PARENT", "a", "b", ""},
    {"pointConstraint -o 1 2 3", "POINT", "a", "b", "\toffset 2 4 6\n"},
    {"scaleConstraint -o 4 5 6", "SCALE", "a", "b", "\toffset 4 5 6\n"},
    {"tangentConstraint -aim 6 5 4 -u 3 2 1", "TANGENT", "curveShape1", "curveShape2",
     "\taim_vector 6 5 4\n\tup_vector 3 2 1\n"},
};

class ExportConstraints : public ExportTest {
protected:
    ExportConstraints() {
        Mel(R"(playbackOptions -min 1 -max 3; createNode transform -n a; createNode joint -n b;
               createNode transform -n c; createNode transform -n held;)");
    }

    void ConstrainByEveryKind() {
        Mel(R"(polyCube -n cube; polyPlane -n plane;
               curve -d 1 -p 0 0 0 -p 1 0 0; curve -d 1 -p 0 0 0 -p 0 1 0;)");
        for (const ConstraintCase& kind : kConstraintCases) {
            const std::string held = " held" + kind.chunk + ';';
            Mel("createNode transform -n" + held + kind.command + " -n " + kind.chunk + " -w 0.25 " +
                kind.first + held + kind.command + " -w 0.75 " + kind.second + held);
        }
    }

    void ExpectEveryKind(const std::string& text) {
        for (const ConstraintCase& kind : kConstraintCases) {
            EXPECT_THAT(Chunk(text, kind.chunk + "_CONSTRAINT " + kind.chunk),
                        EndsWith("\taffected " + IdOf("held" + kind.chunk) + "\n\tnum_targets 2\n\t\t" +
                                 IdOf(kind.first) + ' ' + kind.first + "W0 0.25\n\t\t" + IdOf(kind.second) +
                                 ' ' + kind.second + "W1 0.75\n" + kind.lines + "}\n"));
            EXPECT_EQ(Get<YRT::XConstraint>(kind.chunk).GetParent(), &Get("held" + kind.chunk));
        }
        EXPECT_THAT(shown.errors, IsEmpty());
        EXPECT_THAT(shown.warnings, IsEmpty());
    }
};

TEST_F(ExportConstraints, EveryKindBringsItsTargetsAndOnlyLengthsAreScaled) {
    ConstrainByEveryKind();
    for (const std::string version : {"3", "4"})
        ExpectEveryKind(ExportAndLoad("-selective=1;-scaling_factor=2;-yrt_version=" + version + ';'));
    ExportAndLoad("-ascii=0;");
    EXPECT_EQ(Get<YRT::XConstraint>("TANGENT").GetTarget(1), &Get("curveShape2"));
}

TEST_F(ExportConstraints, ImportedConstraintsAreExportedAgain) {
    ConstrainByEveryKind();
    Export("-ascii=0;");
    ImportIntoNewScene();
    ExpectEveryKind(ExportAndLoad("-scaling_factor=2;"));
}

TEST_F(ExportConstraints, GapsAmongTheTargetsLoseNoneOfTheOthers) {
    Mel(R"(pointConstraint -n pin a b held; disconnectAttr a.pm[0] pin.tg[0].tpm;
           connectAttr c.pm[0] pin.tg[7].tpm; setAttr pin.tg[7].tw 0.5;)");
    Key("pin.bW1");
    Key("pin.tg[7].tw");
    ExportAndLoad("-selective=1;-yrt_new_anims=1;-animTakeOptions=3;");
    const auto& pin = Get<YRT::XConstraint>("pin");
    EXPECT_THAT(pin.GetTargetNames(), ElementsAre("bW1", "cW7"));
    EXPECT_EQ(pin.GetTarget(1), &Get("c"));
    EXPECT_THAT(CurvesOf(InTake("pin", "weights")), ElementsAre("index 0: 1=0 3=1", "index 1: 1=0 3=1"));
}

TEST_F(ExportConstraints, TakesAndCyclesCarryTheAnimation) {
    Mel("pointConstraint -n pin a held; scaleConstraint -n size a held;");
    for (const char* plug : {"pin.oy", "pin.tx", "size.oz"}) Key(plug);
    ExportAndLoad("-scaling_factor=2;-yrt_new_anims=1;-ascii=0;");
    EXPECT_THAT(SamplesOf(InTake("pin", "offset")), ElementsAre(0, 0, 0, 0, 1, 0, 0, 2, 0));
    EXPECT_THAT(SamplesOf(InTake("size", "offset")), ElementsAre(1, 1, 0, 1, 1, 0.5, 1, 1, 1));

    ExportAndLoad("-scaling_factor=2;");
    EXPECT_EQ(model.GetAnimCycle(0)->GetBoneAnimKeys(&Get("pin"))->GetTranslate()[2].x, 2);
}

TEST_F(ExportConstraints, OddConstraintsLeaveAFileThatLoads) {
    Mel(R"(aimConstraint -n idle -u 0 0 1 a held; disconnectAttr held.pim[0] idle.cpim;
           createNode foreignConstraint -n foreign; createNode lookAt -n look;)");
    host::FailPlugRead("idle.upVectorX");
    ExportAndLoad("-yrt_new_anims=1;");

    const auto& idle = Get<YRT::XAimConstraint>("idle");
    EXPECT_EQ(idle.GetConstrained(), nullptr);
    EXPECT_EQ(idle.GetTarget(0), &Get("a"));
    EXPECT_EQ(idle.GetUpVector(), (YRT::XVec3{0, 1, 0}));
    EXPECT_EQ(Get("foreign").GetApiType(), YRT::XFn::kBone);
    EXPECT_EQ(Get("look").GetApiType(), YRT::XFn::kBone);
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("foreign is of an unknown kind"),
                                            HasSubstr("node \"idle\" does not affect any transforms")));
}

class ExportIk : public ExportTest {
protected:
    ExportIk() {
        Mel(R"(createNode transform -n pole; createNode joint -n root; joint -n hip; joint -n tail;
               joint -n knee hip; joint -n foot; joint -n toe;
               ikHandle -n leg -sj hip -ee foot -sol ikRPsolver;)");
    }

    std::vector<std::string> JointsOf(const char* chain) const {
        YRT::XNodeList joints;
        Get<YRT::XIkChain>(chain).GetChain(joints);
        return NamesOf(joints);
    }
};

TEST_F(ExportIk, AChainHoldsItsSettingsItsJointsAndThePolesTarget) {
    Mel(R"(setAttr leg.pri 3; setAttr leg.hw 0.5; setAttr leg.pow 0.25; setAttr leg.sti 1; setAttr leg.pv 1 2 3;
           setAttr ikRPsolver.mxi 40; setAttr ikRPsolver.tol 0.125; poleVectorConstraint -n aim pole leg;)");
    for (const std::string version : {"3", "4"}) {
        const std::string text = ExportAndLoad("-scaling_factor=2;-yrt_version=" + version + ';');
        EXPECT_EQ(
            Chunk(text, "IK_CHAIN legChain"),
            "IK_CHAIN legChain\n{\n\tid " + IdOf("legChain") + "\n\thandle " + IdOf("leg") +
                "\n\tpriority 3\n\tmax_iterations 40\n\tweight 0.5\n\tpoweight 0.25\n\ttolerance 0.125\n"
                "\tstickiness 1\n\tpole_vector 1 2 3\n\tpole_constraint " +
                IdOf("pole") + "\n\tchain 3\n\n\t\t" + IdOf("hip") + ' ' + IdOf("knee") + ' ' + IdOf("foot") +
                " \n}\n");
        EXPECT_EQ(Get("aim").GetApiType(), YRT::XFn::kBone);
    }
    EXPECT_THAT(Export("-ik=0;"), Not(HasSubstr("IK_CHAIN")));
}

TEST_F(ExportIk, ANewHandleWritesThePoleVectorInThePlaneOfItsChain) {
    Mel(R"(select -cl; joint -n shoulder; joint -n elbow -p 1 1 0; joint -n wrist -p 2 0 0;
           ikHandle -n arm -sj shoulder -ee wrist;)");
    EXPECT_THAT(Chunk(Export("-scaling_factor=2;"), "IK_CHAIN armChain"), HasSubstr("\tpole_vector 0 2 0\n"));
}

TEST_F(ExportIk, AJointAsThePolesTargetIsNotTakenForTheConstraint) {
    Mel("poleVectorConstraint tail leg");
    EXPECT_THAT(Export(), HasSubstr("\tpole_constraint 0\n"));
}

TEST_F(ExportIk, HandlesOfOneNameAndBrokenHandlesEachHaveAChain) {
    Mel(R"(parent leg pole; ikHandle -n leg -sj knee -ee toe; createNode ikHandle -n bare;
           ikHandle -n torn -sj hip -ee tail; connectAttr -f toe.msg torn.startJoint;)");
    ExportAndLoad("-ascii=0;");
    EXPECT_THAT(JointsOf("pole|legChain"), ElementsAre("hip", "knee", "foot"));
    EXPECT_THAT(JointsOf("|legChain"), ElementsAre("knee", "foot", "toe"));
    EXPECT_THAT(JointsOf("tornChain"), IsEmpty());
    EXPECT_THAT(JointsOf("bareChain"), IsEmpty());
    EXPECT_EQ(Get<YRT::XIkChain>("bareChain").GetHandle(), &Get("bare"));
    EXPECT_EQ(shown.errors.size(), 1u);
}

TEST_F(ExportIk, OnlyASelectedHandleHasAChainAndOnceInEachFile) {
    Mel("ikHandle -n other -sj knee -ee toe; select leg;");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_EQ(Get<YRT::XIkChain>("legChain").GetHandle(), &Get("leg"));
    EXPECT_THAT(SceneText(), Not(HasSubstr("otherChain")));

    Init();
    Mel("yrtExport leg");
    ASSERT_TRUE(Save() && Save());
    const std::string text = SceneText();
    EXPECT_THAT(text, HasSubstr("IK_CHAIN leg"));
    EXPECT_EQ(text.find("IK_CHAIN leg"), text.rfind("IK_CHAIN leg"));
}

TEST_F(ExportIk, EvaluationIsOffForTheShapesAndAsItWasAfterwardsEvenIfTheyFail) {
    Mel(R"(polyCube; createNode transform -n a; pointConstraint -n blocked pole a;
           orientConstraint -n live pole a; setAttr blocked.nodeState 2; setAttr -lock true live.nodeState;)");
    const auto expectStatesAsBefore = [&] {
        EXPECT_EQ(MelInt("getAttr blocked.nodeState"), 2);
        EXPECT_EQ(MelInt("getAttr live.nodeState"), 0);
        EXPECT_EQ(MelInt("getAttr -lock live.nodeState"), 1);
        EXPECT_EQ(MelInt("getAttr ikRPsolver.nodeState"), 0);
    };
    shown.commands.clear();
    ASSERT_TRUE(TryExport());
    EXPECT_THAT(
        shown.commands,
        testing::Contains("setState \"constraint\" 0;setState \"expression\" 0;setState \"fluid\" 0;"
                          "setState \"globalstitch\" 0;setState \"iksolver\" 0;setState \"particle\" 0;"
                          "setState \"rigidbody\" 0;setState \"snapshot\" 0;"));
    EXPECT_THAT(shown.errors, IsEmpty());
    expectStatesAsBefore();

    host::FailCall("MItGeometry::allPositions");
    EXPECT_FALSE(TryExport());
    expectStatesAsBefore();
}

}  // namespace
