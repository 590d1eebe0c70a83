#include "Support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConstraintCommands : public HostTest {
protected:
    ConstraintCommands() {
        Mel("createNode transform -n a; createNode transform -n b; createNode transform -n held;"
            "setAttr held.t 1 2 3; polyCube -n cube;");
    }
};

TEST_F(ConstraintCommands, ASecondCallAddsTargetsAndTheObjectKeepsItsPlace) {
    EXPECT_THAT(MelStrings("pointConstraint -w 0.25 a held"), ElementsAre("held_pointConstraint1"));
    EXPECT_THAT(MelStrings("select b held; pointConstraint"), ElementsAre("held_pointConstraint1"));
    EXPECT_EQ(MelFloat("getAttr held_pointConstraint1.tg[0].tw"), 0.25);
    EXPECT_EQ(MelFloat("getAttr held_pointConstraint1.bW1"), 1);

    Mel("pointConstraint -e -w 0.5 b held");
    EXPECT_EQ(MelFloat("getAttr held_pointConstraint1.aW0"), 0.25);
    EXPECT_EQ(MelFloat("getAttr held_pointConstraint1.tg[1].tw"), 0.5);
    EXPECT_TRUE(MelInt("isConnected held_pointConstraint1.cty held.ty"));
    EXPECT_THAT(MelFloats("getAttr held.t"), FloatsNear({1, 2, 3}));
}

TEST_F(ConstraintCommands, ARefusalLeavesNoNodeBehind) {
    Mel("pointConstraint a held; select -cl; joint -n hip; joint -n knee;");
    const std::vector<std::string> before = MelStrings("ls");
    const struct {
        const char *script, *error;
    } cases[] = {
        {"aimConstraint held", "one or more targets"},
        {"aimConstraint held a held", "its own target"},
        {"parentConstraint b held", "already driven"},
        {"tangentConstraint cube held", "cannot be the target"},
        {"geometryConstraint a held", "cannot be the target"},
        {"poleVectorConstraint a held", "cannot be given"},
        {"pointConstraint -e -w 0 b held", "is no target"},
        {"orientConstraint -e -w 0 a held", "has no orientConstraint"},
        {"ikHandle -sj knee -ee hip", "a joint below knee"},
        {"ikHandle -sj hip -ee a", "Expected a joint"},
        {"ikHandle -sj hip -ee knee -sol spring", "Expected one of"},
        {"ikHandle -sj hip -ee knee -sol ikSplineSolver", "found ikSplineSolver"},
    };
    for (const auto& [script, error] : cases) EXPECT_THAT(MelError(script), HasSubstr(error)) << script;
    EXPECT_EQ(MelStrings("ls"), before);
}

TEST_F(ConstraintCommands, ReadWhatTheirKindNeedsOfTheConstrainedNode) {
    Mel("select -cl; joint -n hip; joint -n knee -p 0 2 0; joint -n foot -p 0 4 0; ikHandle -n leg -sj hip "
        "-ee foot;"
        "createNode transform -n aimed; createNode transform -n placed;"
        "parentConstraint a held; aimConstraint a aimed; pointConstraint a placed; orientConstraint a knee;"
        "poleVectorConstraint b leg; aimConstraint b hip;");
    const struct {
        const char *from, *to;
        int connected = 1;
    } cases[] = {
        {"held.pim[0]", "held_parentConstraint1.cpim"}, {"held.rp", "held_parentConstraint1.crp"},
        {"held.rpt", "held_parentConstraint1.crt"},     {"held.ro", "held_parentConstraint1.cro"},
        {"held_parentConstraint1.ct", "held.t", 0},  // it drives the channels one by one
        {"held_parentConstraint1.ctx", "held.tx"},      {"aimed.t", "aimed_aimConstraint1.ct"},
        {"aimed.rp", "aimed_aimConstraint1.crp"},       {"aimed.rpt", "aimed_aimConstraint1.crt"},
        {"aimed.ro", "aimed_aimConstraint1.cro"},       {"placed.rp", "placed_pointConstraint1.crp"},
        {"placed.rpt", "placed_pointConstraint1.crt"},  {"knee.ro", "knee_orientConstraint1.cro"},
        {"knee.jo", "knee_orientConstraint1.cjo"},      {"knee.is", "knee_orientConstraint1.is"},
        {"hip.t", "leg_poleVectorConstraint1.crp"},     {"hip.pm[0]", "leg_poleVectorConstraint1.ps"},
    };
    for (const auto& [from, to, connected] : cases) {
        EXPECT_EQ(MelInt(std::string("isConnected ") + from + ' ' + to), connected) << from << " to " << to;
    }
    // A joint's orientation is read where the node has one, and a point constraint reads no rotation.
    EXPECT_EQ(MelInt("objExists held_parentConstraint1.cjo"), 1);
    EXPECT_THAT(MelStrings("listConnections -s 1 -d 0 held_parentConstraint1.cjo"), testing::IsEmpty());
    EXPECT_EQ(MelInt("objExists placed_pointConstraint1.cro"), 0);
    EXPECT_EQ(MelInt("objExists hip_aimConstraint1.is"), 0);
}

TEST_F(ConstraintCommands, JointsChainInWorldSpaceAndTheHandleSitsOnTheLast) {
    Mel("select -cl; joint -n hip -p 0 4 0 -o 0 0 90; joint -n knee -p 0 6 0; joint -n foot -r -p 3 0 0;");
    EXPECT_THAT(MelFloats("getAttr \"hip|knee.t\""), FloatsNear({2, 0, 0}));
    EXPECT_THAT(MelStrings("ikHandle -sj hip -ee foot"), ElementsAre("ikHandle1", "effector1"));
    EXPECT_THAT(MelFloats("getAttr ikHandle1.t"), FloatsNear({0, 9, 0}));
    EXPECT_THAT(MelFloats("getAttr \"knee|effector1.t\""), FloatsNear({3, 0, 0}));
}

}  // namespace
