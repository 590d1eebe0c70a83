#include "Support/SampleTest.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RiggingSample : public SampleTest {
protected:
    RiggingSample() : SampleTest("Rigging.yrt") {}

    XBone* const a = &Get<XBone>("a");
    XBone* const b = &Get<XBone>("b");
    XBone* const c = &Get<XBone>("c");
    XConstraint& aim = Get<XConstraint>("aim");
    XIkChain& ik = Get<XIkChain>("ik");
};

TEST_F(RiggingSample, GivesEachValueThroughItsProperty) {
    const struct {
        const char* node;
        int first;
        const char* properties;
    } cases[] = {
        {"aim", 56,
         "weights/1 targets/4 constrained/0>a offset/1=(7 8 9) aim_vector/0=(1 2 3) up_vector/0=(4 5 6)"},
        {"look", 62, "distance_between/1=4 twist/1=5"},
        {"normal", 59, "aim_vector/0=(1 2 3) up_vector/0=(4 5 6)"},
        {"tangent", 59, "aim_vector/0=(1 2 3) up_vector/0=(4 5 6)"},
        {"orient", 59, "offset/1=(1 2 3)"},
        {"scale", 59, "offset/1=(1 2 3)"},
        {"pole", 59, "offset/1=(1 2 3) pivot_space/0"},
        {"geometry", 58, "constrained/0>c"},
        {"ik", 1,
         "chain/4 handle/0>c priority/0=4294967292u max_iterations/0=5i weight/0=6 poweight/0=7 "
         "tolerance/0=8 stickiness/0=9 pole_vector/0=(10 11 12) pole_constraint/0>pole"},
    };
    for (const auto& [node, first, properties] : cases) EXPECT_EQ(ListProperties(node, first), properties);
    EXPECT_EQ(Get<XPoleVectorConstraint>("pole").GetPivotSpace().m[1][0], 8);
}

TEST_F(RiggingSample, HasTheseBinaryRecords) {
    EXPECT_EQ(RecordOf("look"), BoneRecord("look", 12)
                                    .U32(1)
                                    .U32(1, 2)
                                    .U32(1)
                                    .F32(0.5)
                                    .U32(1)
                                    .Str("b")
                                    .F32(0, 0, -1, 0, 0, 1, 1, 2, 3, 4, 5)
                                    .Get());
    EXPECT_EQ(RecordOf("ik"),
              Bytes::Node("ik", 20).U32(3, -4, 5).F32(6, 7, 8, 9, 10, 11, 12).U32(17, 2, 1, 2).Get());
}

TEST_F(RiggingSample, ConstraintKeepsWeightAndNameWithTheirTarget) {
    ASSERT_TRUE(aim.SetTargets({c, a}));
    EXPECT_THAT(aim.GetWeights(), ElementsAre(0.5, 0));
    EXPECT_THAT(aim.GetTargetNames(), ElementsAre("second", "a"));

    XModel other;
    EXPECT_FALSE(aim.SetTargets({b, other.CreateNode<XBone>()}));
    EXPECT_FALSE(aim.SetTargets({nullptr}));
    EXPECT_EQ(aim.GetTarget(0), c);
    EXPECT_FALSE(aim.SetWeight(2, 1));
    EXPECT_EQ(aim.GetWeight(2), 0);
}

TEST_F(RiggingSample, ConstraintLetsGoOfEveryEntryOfADyingNode) {
    EXPECT_TRUE(aim.NodeDeath(b->GetID()));
    EXPECT_EQ(aim.GetNumTargets(), 1);
    EXPECT_THAT(aim.GetWeights(), ElementsAre(0.5));
    EXPECT_THAT(aim.GetTargetNames(), ElementsAre("second"));
    EXPECT_TRUE(aim.NodeDeath(a->GetID()));
    EXPECT_EQ(aim.GetConstrained(), nullptr);
}

TEST_F(RiggingSample, ConstraintRefusesWhatDoesNotFit) {
    const XBaseProperties& properties = *aim.GetProperties();
    EXPECT_FALSE(aim.SetConstrained(&ik));
    EXPECT_FALSE(properties.SetNode(&aim, 58, nullptr));
    EXPECT_EQ(aim.GetConstrained(), a);

    EXPECT_FALSE(properties.SetFloatArray(&aim, 56, {1, 2}));
    EXPECT_EQ(log, "Error : Number of target weights is not equal to the number of targets - aim.weights\n");
    EXPECT_TRUE(properties.SetNodeList(&aim, 57, {c, &ik, nullptr, a}));
    EXPECT_THAT(aim.GetWeights(), ElementsAre(0.5, 0));
}

TEST_F(RiggingSample, ConstraintWithUnevenListsAndOddNamesSavesReadableText) {
    const Bytes record = BoneRecord("p", 1).U32(0).U32(2, 7, 8).U32(1).F32(0.5).U32(1).Str("left arm");
    ASSERT_EQ(LoadBytes(Bytes::File().Chunk(XFn::kParentConstraint, record)), kSuccess) << log;
    EXPECT_THAT(SaveText(model), HasSubstr("\tnum_targets 2\n\t\t7 left_arm 0.5\n\t\t8 _ 0\n}"));
}

TEST_F(RiggingSample, FailsToLoadWhenBroken) {
    const std::pair<const char*, const char*> edits[] = {
        {"num_targets 3", "num_targets 4000000000"},
        {"second 0.5", "second half"},
        {"twist 5", "twist"},
        {"chain 2", "chain -1"},
        {"poweight", "power"},
    };
    for (const auto& [from, to] : edits) {
        XModel broken;
        EXPECT_EQ(LoadFile(broken, Replaced(sample, from, to)), kReadWriteError) << to;
    }
    const Bytes shortOffset = BoneRecord("p", 1).U32(0, 0, 0, 0).F32(1, 2);
    LoadBytes(Bytes::File().Chunk(XFn::kPointConstraint, shortOffset));
    EXPECT_EQ(model.FindNode("p"), nullptr);
}

TEST_F(RiggingSample, IkChainTakesOnlyALineOfDescent) {
    a->AddChild(b);
    b->AddChild(c);
    ASSERT_TRUE(ik.SetChain({a, b, c}));

    XModel other;
    for (const XNodeList& refused : {XNodeList{a, c}, {nullptr}, {nullptr, a}, {other.CreateNode<XBone>()}})
        EXPECT_FALSE(ik.SetChain(refused));
    EXPECT_TRUE(ik.GetProperties()->SetNodeList(&ik, 1, {a, c}));
    EXPECT_FALSE(ik.SetHandle(&ik));
    EXPECT_EQ(ik.GetHandle(), c);

    EXPECT_TRUE(ik.NodeDeath(c->GetID()) && ik.NodeDeath(Get("pole").GetID()));
    XNodeList chain{c};
    ik.GetChain(chain);
    EXPECT_THAT(chain, ElementsAre(a, b));
    EXPECT_EQ(ik.GetHandle(), nullptr);
    EXPECT_EQ(ik.GetPoleConstraint(), nullptr);
}

TEST_F(RiggingSample, IkChainStartsWithTheseValues) {
    Make<XIkChain>("fresh");
    EXPECT_THAT(
        SaveText(model),
        HasSubstr(
            "\thandle 0\n\tpriority 1\n\tmax_iterations 2147483647\n\tweight 1\tpoweight 1\ttolerance 1e-05"
            "\tstickiness 0\tpole_vector 0 0 0\n\tpole_constraint 0\tchain 0\n\t\t\n}\n"));
}

}  // namespace
}  // namespace YRT
