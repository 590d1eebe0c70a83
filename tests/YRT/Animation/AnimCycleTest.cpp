#include "YRT/Animation/AnimationSample.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimCycle : public AnimationSample {
protected:
    XAnimCycle& Cycle() const {
        if (model.GetNumAnimCycles() != 1) throw std::runtime_error("expected one cycle\n" + log);
        return *model.GetAnimCycle(0);
    }
    std::vector<float> Range() const {
        return {Cycle().GetStartFrame(), Cycle().GetEndFrame(), static_cast<float>(Cycle().GetNumFrames())};
    }
};

TEST_F(AnimCycle, GivesWhatItsTextHolds) {
    EXPECT_STREQ(Cycle().GetName(), "run");
    EXPECT_EQ(model.GetAnimCycle(1), nullptr);
    EXPECT_THAT(Range(), ElementsAre(4, 5.5, 2));
    EXPECT_EQ(Cycle().GetFramesPerSecond(), 25);
    EXPECT_EQ(Cycle().GetBoneAnimKeys(&Get("hip"))->GetKey(1),
              (XBoneTransform{{0.5f, 0.6f, 0.7f, 0.8f}, {11, 12, 13}, {14, 15, 16}}));
    EXPECT_EQ(Cycle().GetBoneAnimKeys(&Get("face")), nullptr);

    XIndexArray ids{5};
    Cycle().GetSampledBoneIds(ids);
    EXPECT_THAT(ids, ElementsAre(5, 1, 77));
    Cycle().GetAnimCurveNodeIds(ids);
    EXPECT_THAT(ids, ElementsAre(2, 2));
    EXPECT_EQ(Cycle().FindAnimCurveList(88), nullptr);

    const XAnimCurve& curve = Cycle().FindAnimCurveList(2)->GetCurves().at(0);
    EXPECT_STREQ(curve.GetName(), "face_grin");
    EXPECT_STREQ(curve.GetAttrName(), "weight[0]");
    EXPECT_EQ(curve.GetKeys()[1], (XAnimCurveKey{5, 0.75, 3, -4}));
}

TEST_F(AnimCycle, PassesOverWhatIsNoPartOfIt) {
    std::string text = Replaced(sample, "\"run\"", "\"r/u\\n\"");
    text = Replaced(text, "face_grin", "\"face/_grin\"");
    text = Replaced(text, "BONE_ANIM 77\n\t{", "BONE_ANIM 77 anything");
    text = Replaced(text, "\tANIM_CURVE_LIST acface\n", "FX spark { id 9 { a } } ANIM_CURVE_LIST acface\n");
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_EQ(SaveText(model), sample);

    folder.Write("both.yrt", Header() + sample);
    XModel withoutCycles;
    EXPECT_EQ(withoutCycles.Load(folder.Path("both.yrt"), false), kSuccess);
    EXPECT_EQ(withoutCycles.GetNumAnimCycles(), 0);
}

TEST_F(AnimCycle, WarnsOfBonesThatItDropsOrCannotFind) {
    const struct {
        const char *from, *to, *warning;
    } cases[] = {
        {"num_bones 2", "num_bones 1",
         "Cycle run holds text that its reader does not take, from \"BONE_ANIM\" on"},
        {"BONE_ANIM 77", "BONE_ANIM 1", "Cycle run animates bone 1 twice, and keeps the first"},
        {"BONE_ANIM 77", "BONE_ANIM 78",
         "Chunk ANIM_CYCLE run refers to node 78, which the file does not hold"},
        // The chunks of custom animation nodes belong here.
        {"\tANIM_CURVE_LIST acface\n", "FX spark { id 9 { a } } ANIM_CURVE_LIST acface\n", nullptr},
    };
    const std::string declaration = "NEW_NODE { base_type anim type_name fx header FX }\n";
    for (const auto& [from, to, warning] : cases) {
        log.clear();
        ASSERT_EQ(LoadText(declaration + Replaced(sample, from, to)), kSuccess) << to;
        const std::size_t start = log.find("Warning : Chunk ANIM_CYCLE run refers to node 77");
        if (start != std::string::npos) log.erase(start, log.find('\n', start) + 1 - start);
        EXPECT_EQ(log, warning ? "Warning : " + std::string(warning) + '\n' : "") << to;
    }
}

TEST_F(AnimCycle, StartsWithOneFrameAndWritesNamesAsOneWord) {
    model.Clear();
    XAnimCycle& cycle = *model.CreateNode<XAnimCycle>();
    cycle.FindOrAddBoneAnimKeys(9).SetKey(0, {.translate = {1, 2, 3}});
    cycle.FindOrAddBoneAnimKeys(4);
    cycle.AddAnimCurveList({"", 4, {XAnimCurve("a b", "", {})}});
    EXPECT_EQ(SaveText(model),
              "ANIM_CYCLE \"\"\n{\n\tnum_bones 2\n\tstart 0\n\tend 0\n\tnum_frames 1\n\tfps 24\n"
              "\tBONE_ANIM 4\n\t{\n\t\t0 0 0 1\t0 0 0\t1 1 1\n\t}\n"
              "\tBONE_ANIM 9\n\t{\n\t\t0 0 0 1\t1 2 3\t1 1 1\n\t}\n"
              "\tANIM_CURVE_LIST _\n\t{\n\t\tnode 4\n\t\tnum_curves 1\n"
              "\t\tANIM_CURVE a_b\n\t\t{\n\t\t\tattr_name _\n\t\t\tnum_keys 0\n\t\t}\n\t}\n}\n");
}

TEST_F(AnimCycle, HasThisBinaryRecordWhoseListsNeedNotMatchItsFrames) {
    Bytes record = Bytes::Node("run", 6).F32(4, 5).U32(2).F32(25);
    record.U32(1).Str("list").U32(2, 1).Str("curve").Str("tx").U32(1).F32(1, 2, 3, 4);
    record.U32(1, 7).U32(1).F32(2, 3, 4).U32(3).F32(1, 1, 1, 5, 6, 7, 9, 9, 9).U32(1).F32(0, 1, 0, 0);
    const Bytes file = Bytes::File().Chunk(133, record);
    ASSERT_EQ(LoadBytes(file), kSuccess) << log;
    EXPECT_EQ(SaveBytes(model), file.Get());
    EXPECT_EQ(SaveText(model),
              "ANIM_CYCLE \"run\"\n{\n\tnum_bones 1\n\tstart 4\n\tend 5\n\tnum_frames 2\n\tfps 25\n"
              "\tBONE_ANIM 7\n\t{\n\t\t0 1 0 0\t1 1 1\t2 3 4\n\t\t0 0 0 1\t5 6 7\t1 1 1\n\t}\n"
              "\tANIM_CURVE_LIST list\n\t{\n\t\tnode 2\n\t\tnum_curves 1\n\t\tANIM_CURVE curve\n\t\t{\n"
              "\t\t\tattr_name tx\n\t\t\tnum_keys 1\n\t\t\t\ttime 1 value 2 in 3 out 4\n\t\t}\n\t}\n}\n");
    ExpectEveryCutRefused(Bytes::File(), 133, record);
}

TEST_F(AnimCycle, KeepsAHugeFrameCountThatSizesNothing) {
    ASSERT_EQ(LoadText("ANIM_CYCLE a { num_bones 0 start 0 end 0 num_frames 4000000000 fps 24 }\n"),
              kSuccess);
    EXPECT_THAT(SaveText(model), HasSubstr("num_frames 4000000000\n"));
}

TEST_F(AnimCycle, RefusesDamagedText) {
    ExpectRefused({
        {"num_bones 2", "num_bones 3", "Expected BONE_ANIM got anim_curve_list"},
        {"num_frames 2", "num_frames 1", "Expected } got 0.5"},
        {"num_frames 2", "num_frames -1", "cannot hold"},
        {"num_curves 1", "num_curves 2", "Expected ANIM_CURVE got }"},
        {"num_keys 2\n\t\t\t\ttime", "num_keys 500000000 time", "cannot hold"},
        {"in 3", "on 3", "Expected in got on"},
        {"ANIM_CURVE_LIST acface2", "{", "the end of the file"},
    });
    EXPECT_EQ(model.GetNumAnimCycles(), 0);
}

TEST_F(AnimCycle, KeepsItsEndAtStartPlusFramesThroughItsProperties) {
    const XBaseProperties& properties = *Cycle().GetProperties();
    EXPECT_TRUE(properties.SetFloat(&Cycle(), properties.GetPropertyId("start_frame"), 10));
    EXPECT_THAT(Range(), ElementsAre(10, 12, 2));
    EXPECT_TRUE(properties.SetInt(&Cycle(), 4, 50));
    EXPECT_THAT(Range(), ElementsAre(10, 60, 50));
    EXPECT_TRUE(properties.SetFloat(&Cycle(), 2, 100));
    EXPECT_FALSE(properties.SetInt(&Cycle(), 4, -1));
    EXPECT_THAT(Range(), ElementsAre(50, 100, 50));
    EXPECT_TRUE(properties.SetFloat(&Cycle(), 3, 60));
    EXPECT_EQ(Cycle().GetFramesPerSecond(), 60);
    EXPECT_EQ(Get("walk").GetProperties()->GetNumProperties(), 0);
}

TEST_F(AnimCycle, DropsTheKeysAndTheFirstListOfADeadNode) {
    for (const XNodeId id : {1, 2, 88}) EXPECT_TRUE(Cycle().NodeDeath(id));
    EXPECT_EQ(Cycle().FindBoneAnimKeys(1), nullptr);
    EXPECT_STREQ(Cycle().FindAnimCurveList(2)->GetName(), "acface2");
    EXPECT_EQ(Cycle().GetAnimCurveLists().size(), 2);
}

TEST_F(AnimCycle, KeepsItsOwnBonesWhenItCopies) {
    XAnimCycle copy(&model);
    copy.FindOrAddBoneAnimKeys(1);
    copy.Copy(&Cycle());
    EXPECT_EQ(copy.FindBoneAnimKeys(1)->GetNumKeys(), 1);
    EXPECT_EQ(copy.FindBoneAnimKeys(77)->GetNumKeys(), 2);
    EXPECT_STREQ(copy.FindAnimCurveList(2)->GetName(), "acface");
}

}  // namespace
}  // namespace YRT
