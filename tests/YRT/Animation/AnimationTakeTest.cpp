#include <limits>

#include "YRT/Animation/AnimationSample.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

class AnimationTake : public AnimationSample {
protected:
    XAnimationTake& Take() const { return Get<XAnimationTake>("walk"); }
    XTakeAttribute& Attribute(std::size_t node, std::size_t index) const {
        return *Take().GetAnimatedNode(node)->GetAttribute(index);
    }

    static std::vector<float> Evaluated(XAnimationStream& stream, float time, std::size_t floats) {
        std::vector<float> value(floats);
        stream.Evaluate(time, value.data());
        return value;
    }
    static auto IsNear(std::vector<float> expected) {
        return Pointwise(FloatNear(1e-4f), std::move(expected));
    }

    /// A take that animates one node, by the given attribute block or none.
    static std::string TakeText(const std::string& name, int id, int node,
                                const std::string& attribute = "") {
        return "ANIMATION_TAKE " + name + " { id " + std::to_string(id) +
               " start_time 1 end_time 2 fps 24 current_time 1 num_animated_nodes 1 num_event_tracks 3"
               " ANIM_NODE " +
               std::to_string(node) + " { num_animated_attrs " + (attribute.empty() ? "0" : "1") +
               " num_animated_attrs_user 0 " + attribute + " } }\n";
    }
    static std::string HipText() { return "BONE hip\n{\n\tid 1\n" + BoneLines() + "}\n"; }

    static Bytes HipFile() { return Bytes::File().Chunk(86, BoneRecord("hip", 1)); }
    /// The record of a take with one attribute of `node`, up to its streams.
    static Bytes TakeRecord(int property, int elements, int streams, int node = 1) {
        return Bytes::Node("walk", 3)
            .F32(1, 2, 30, 1.5)
            .U32(1, 0)
            .U32(node, 1, 6)
            .U32(property, elements, streams);
    }

    /// The animated nodes of "walk" that a saved file brings back.
    std::uint32_t NodesReadBack(const std::string& file) {
        XModel again;
        EXPECT_EQ(LoadFile(again, file), kSuccess) << log;
        const auto* const take = NodeCast<XAnimationTake>(again.FindNode("walk"));
        return take ? take->GetNumAnimatedNodes() : 99;
    }
};

TEST_F(AnimationTake, GivesWhatItsTextHolds) {
    EXPECT_THAT((std::vector{Take().GetStartTime(), Take().GetEndTime(), Take().GetFramesPerSecond(),
                             Take().GetSceneTime()}),
                ElementsAre(1.5, 3.25, 30, 2));
    EXPECT_EQ(Take().GetAnimatedNode(1)->GetNode(), &Get("hip"));
    EXPECT_EQ(Take().GetAnimatedNode(2), nullptr);
    EXPECT_EQ(Take().GetAnimatedNode(1)->GetAttribute(2), nullptr);

    const auto idAndKind = [](const XTakeAttribute& a) {
        return std::vector<unsigned>{a.GetPropertyId(), a.GetValueKind()};
    };
    EXPECT_THAT(idAndKind(Attribute(0, 0)), ElementsAre(3, 6));
    EXPECT_THAT(idAndKind(Attribute(1, 0)), ElementsAre(3, 2));
    EXPECT_THAT(idAndKind(Attribute(1, 1)), ElementsAre(1, 4));
    EXPECT_EQ(Attribute(1, 1).GetSampledStream(), nullptr);

    // The range is two frames long, but touches three whole ones.
    EXPECT_EQ(Take().GetNumFrames(), 2);
    EXPECT_EQ(Attribute(1, 0).GetSampledStream()->GetNumSamples(), 3);
    EXPECT_EQ(Attribute(1, 0).GetSampledStream()->GetVector3(1), (XVec3{5, 6, 7}));
}

TEST_F(AnimationTake, CountsTheFramesOfItsRange) {
    using Limits = std::numeric_limits<float>;
    const std::pair<float, std::uint32_t> cases[] = {
        {10, 10},
        {10.9f, 10},
        {1, 1},
        {0.5, 1},
        {-5, 0},
        {1e30f, 0},
        {Limits::infinity(), 0},
        {Limits::quiet_NaN(), 0},
    };
    Take().SetStartTime(1);
    for (const auto& [end, frames] : cases) {
        Take().SetEndTime(end);
        EXPECT_EQ(Take().GetNumFrames(), frames) << end;
    }
}

TEST_F(AnimationTake, EvaluatesPosesAndSamples) {
    EXPECT_THAT(Evaluated(*Attribute(0, 0).GetStream(0), 9, 3), IsNear({0.1f, 0.2f, 0.3f}));
    XSampledStream& samples = *Attribute(1, 0).GetSampledStream();
    EXPECT_THAT(Evaluated(samples, -4, 3), IsNear({1, 2, 3}));
    EXPECT_THAT(Evaluated(samples, 1.25, 3), IsNear({2, 3, 4}));
    EXPECT_THAT(Evaluated(samples, 1e30f, 3), IsNear({-5, 0, 1e6}));

    // A third of the way through a half turn is 60 degrees.
    XSampledStream& turn = Attribute(1, 1).AddSampledStream();
    turn.SetSamples({0, 0, 0, 1, 0, 0, 1, 0});
    EXPECT_THAT(Evaluated(turn, 4 / 3.f, 4), IsNear({0, 0, 0.5, 0.866025f}));

    // The output has room for one value of the kind, however wide a sample is.
    XSampledStream& wide = Take().GetAnimatedNode(1)->AddAttribute("visible", 2).AddSampledStream();
    wide.SetSamples({1, 2});
    EXPECT_THAT(Evaluated(wide, 1, 2), ElementsAre(1, 0));
}

TEST_F(AnimationTake, EvaluatesRotationCurvesInTheBonesOrder) {
    // A quarter turn about x and one about y.
    auto& curves = static_cast<XFCurveStream&>(*Attribute(1, 1).GetStream(0));
    EXPECT_THAT(Evaluated(curves, 2, 4), IsNear({0.5, 0.5, 0.5, 0.5}));
    ASSERT_EQ(curves.GetNumCurves(), 3);
    EXPECT_EQ(curves.GetCurve(2), curves.FindOrAddCurve(2));
    EXPECT_EQ(curves.GetCurve(2)->GetInterpolation(), XFCurve::kBezier2D);

    Attribute(1, 1).SetTarget("joint_orient");
    EXPECT_THAT(Evaluated(curves, 2, 4), IsNear({0.5, 0.5, -0.5, 0.5}));
}

TEST_F(AnimationTake, EvaluatesArrayElementsByTheirCurveOrElseByTheNode) {
    // The node's weights are 0.25, 0.5 and 0.75: a curve's value takes their place, and is not added.
    auto& curves = static_cast<XFCurveStream&>(*Attribute(0, 0).GetStream(1));
    EXPECT_THAT(Evaluated(curves, 1.5, 3), IsNear({7, 0.5, 3}));
    EXPECT_THAT(Evaluated(curves, 4, 3), IsNear({7, 0.5, 2}));

    // An element's curve has component 0. Exports give it none, which counts where component 0 has no keys.
    XFCurve& unnamed = *curves.FindOrAddCurve(XFCurve::kNone, 0);
    unnamed.SetInterpolation(XFCurve::kStep);
    unnamed.SetKeyFloats({0, 9});
    EXPECT_THAT(Evaluated(curves, 1.5, 3), IsNear({7, 0.5, 3}));
    ASSERT_NE(curves.FindCurve(0, 2), nullptr);
    EXPECT_EQ(curves.FindCurve(0, 2)->GetNumKeys(), 0);
}

TEST_F(AnimationTake, ReadsNoSampleThatIsStoredOnlyInPart) {
    XSampledStream& samples = *Attribute(1, 0).GetSampledStream();
    samples.SetSamples({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(samples.GetNumSamples(), 2);
    EXPECT_EQ(samples.GetFloat(2), 7);
    EXPECT_EQ(samples.GetVector2(2), XVec2{});
    EXPECT_EQ(samples.GetVector3(2), XVec3{});
    EXPECT_EQ(samples.GetVector4(1), (XVec4{4, 5, 6, 7}));
    EXPECT_EQ(samples.GetQuaternion(2), (XQuat{0, 0, 0, 1}));
    EXPECT_EQ(NodesReadBack(Header() + SaveText(model)), 2);
}

TEST_F(AnimationTake, HasThisBinaryRecord) {
    Bytes record = TakeRecord(3, 3, 3);
    record.U32(0, 2).F32(7, 8, 9);
    record.U32(1, 2, 6).F32(1, 2, 3, 4, 5, 6);
    record.U32(2, 2, 1).U32(1, 2, 4, 1, -1, 4).F32(0, 0, 10, 5);
    const Bytes file = HipFile().Chunk(165, record);
    ASSERT_EQ(LoadBytes(file), kSuccess) << log;
    EXPECT_EQ(SaveBytes(model), file.Get());

    EXPECT_EQ(Attribute(0, 0).GetValueKind(), kValueVector3);
    EXPECT_EQ(Attribute(0, 0).GetStream(2)->GetDataSize(), 8 + 4 + 24 + 16);
    const std::string text = SaveText(model);
    EXPECT_THAT(text, HasSubstr("\tstart_time 1\n\tend_time 2\n\tfps 30\n\tcurrent_time 1.5\n"));
    EXPECT_THAT(text, HasSubstr("_user 6\n\t\tATTR translate\n"));
    EXPECT_THAT(text, HasSubstr("kInfinityOscillate\n\t\t\t\t\tpost_infinity kInfinityCycleWithOffset\n"
                                "\t\t\t\t\tcomponent 1\n\t\t\t\t\tindex -1\n"));
    ExpectEveryCutRefused(HipFile(), 165, record);
}

TEST_F(AnimationTake, WritesReadableTextForWhatOnlyBinaryCanHold) {
    const struct {
        Bytes record;
        const char* text;
        const char* warning = nullptr;
    } cases[] = {
        {TakeRecord(4, 0, 1).U32(1, 0, 2).F32(1, 2), "SAMPLED_KEYS\n\t\t\t{\n\n\t\t\t}"},
        {TakeRecord(4, 1, 1).U32(2, 0, 1).U32(9, 7, 7, 0, 0, 2).F32(1, 2), "STEP\n\t\t\t\t\tnum_keys 0"},
        {TakeRecord(4, 1, 1).U32(2, 0, 1).U32(11, 0, 0, 0, 0, 4).F32(1, 2, 3, 4),
         "CARDINAL\n\t\t\t\t\tnum_keys 1"},
        {TakeRecord(4, 1, 1).U32(2, 0, 1).U32(13, 0, 0, 0, 0, 3).F32(1, 2, 3), "\t1 2 \n"},
        {TakeRecord(0, 1, 1).U32(0, 0).F32(1), "num_animated_attrs 0"},
        // An id of no property, which no writer gives.
        {TakeRecord(999, 1, 1).U32(0, 7), "num_animated_attrs 0",
         "expected the id of a property of node \"hip\", found 999: the channel animates nothing\n"},
    };
    for (const auto& [record, text, warning] : cases) {
        SCOPED_TRACE(text);
        const Bytes file = HipFile().Chunk(165, record);
        log.clear();
        ASSERT_EQ(LoadBytes(file), kSuccess) << log;
        if (warning) {
            EXPECT_THAT(log, testing::AllOf(HasSubstr("Warning : The chunk of type 165 at byte "),
                                            HasSubstr(warning)));
        } else {
            EXPECT_EQ(log, "");
        }
        EXPECT_EQ(SaveBytes(model), file.Get());
        EXPECT_THAT(SaveText(model), HasSubstr(text));
        EXPECT_EQ(NodesReadBack(Header() + SaveText(model)), 1);
        Evaluated(*Attribute(0, 0).GetStream(0), 1, 1);
    }
}

TEST_F(AnimationTake, KeepsAPoseWithoutFloats) {
    XTakeNode& curve = *Take().AddAnimatedNode(&Make<XNurbsCurve>("curve"));
    curve.AddAttribute("knots").AddPoseStream();
    curve.AddAttribute("points", 3).AddPoseStream();
    EXPECT_EQ(curve.GetAttribute(1)->GetValueKind(), kValueVector3Array);
    EXPECT_EQ(NodesReadBack(Header() + SaveText(model)), 3);
    EXPECT_EQ(NodesReadBack(SaveBytes(model)), 3);
}

TEST_F(AnimationTake, SavesAnArrayPoseWithTheLengthThatTheArrayHasNow) {
    const std::pair<std::size_t, std::vector<float>> cases[] = {{1, {0.25}}, {3, {0.25, 0.5, 0}}};
    for (const auto& [length, expected] : cases) {
        for (const bool asText : {true, false}) {
            model.Clear();
            auto& blend = Make<XBlendShape>("blend");
            blend.SetTargets(std::vector<XBlendShapeTarget>(2));
            XTakeNode& record = *Make<XAnimationTake>("walk").AddAnimatedNode(&blend);
            ASSERT_TRUE(record.AddAttribute("weights").AddPoseStream().SetValue({0.25, 0.5}));
            blend.SetTargets(std::vector<XBlendShapeTarget>(length));

            ASSERT_EQ(asText ? LoadText(SaveText(model)) : LoadBytes(Bytes().Raw(SaveBytes(model))), kSuccess)
                << log;
            EXPECT_EQ(Evaluated(*Attribute(0, 0).GetStream(0), 0, length), expected);
        }
    }
}

TEST_F(AnimationTake, WillNotWriteTextForAPoseOfAnotherKindThanItsProperty) {
    ASSERT_EQ(LoadBytes(HipFile().Chunk(165, TakeRecord(1, 1, 1).U32(0, kValueFloat).F32(5))), kSuccess)
        << log;
    EXPECT_EQ(model.Save(folder.Path("take.yrt")), kReadWriteError);
    EXPECT_THAT(log, HasSubstr("Expected a pose of kind 4 for hip.rotation, found one of kind 0"));
}

TEST_F(AnimationTake, SizesThePoseOfANameThatIsNoPropertyByItsElements) {
    const std::pair<int, ValueKind> cases[] = {
        {1, kValueFloat}, {2, kValueVector2}, {3, kValueVector3}, {4, kValueVector4}, {16, kValueMatrix},
    };
    for (const auto& [elements, kind] : cases) {
        std::string value;
        for (int i = 0; i < elements; ++i) value += "5 ";
        const std::string attribute = "ATTR particle_color { num_streams 2 elements_per_sample " +
                                      std::to_string(elements) + " SAMPLED_KEYS { } POSE_KEY { " + value +
                                      "} }";
        ASSERT_EQ(LoadText(HipText() + TakeText("walk", 3, 1, attribute)), kSuccess) << log;
        EXPECT_EQ(Attribute(0, 0).GetPropertyId(), 0);
        EXPECT_EQ(Attribute(0, 0).GetValueKind(), kind);
        EXPECT_EQ(Attribute(0, 0).GetStream(0)->GetValueKind(), kind);
        EXPECT_THAT(SaveText(model), testing::AllOf(HasSubstr("ATTR particle_color\n"), HasSubstr(value)));
    }

    const std::string withoutPose =
        "ATTR glow { num_streams 1 elements_per_sample 3 SAMPLED_KEYS { 1 2 3 } }";
    ASSERT_EQ(LoadText(HipText() + TakeText("walk", 3, 1, withoutPose)), kSuccess) << log;
    EXPECT_EQ(Attribute(0, 0).GetValueKind(), kValueFloat);
    const XExtraAttribute& glow = Get("hip").AddExtraAttribute("glow", XExtraAttribute::kFloat3);
    EXPECT_EQ(Attribute(0, 0).GetExtraAttribute(), &glow);
}

TEST_F(AnimationTake, RefusesDamagedText) {
    ExpectRefused({
        {"ANIM_NODE 2", "ANIM_NODE 44", "a node that precedes the take, found 44"},
        {"num_animated_nodes 2", "num_animated_nodes -1", "cannot hold"},
        {"num_animated_attrs 1", "num_animated_attrs 2", "Expected ATTR got }"},
        {"num_streams 2", "num_streams 2000000000", "cannot hold"},
        {"POSE_KEY", "POSE", "found \"POSE\""},
        {"7 8 9", "7 8", "expected a number"},
        {"5 6 7", "5 6", "whole samples of 3 numbers, found 8"},
        {"5 6 7", "5 x 7", "expected a number"},
        {"elements_per_sample 3", "elements_per_sample 0", "whole samples of 0"},
        {"num_fcurves 2", "num_fcurves 3", "Expected ANIM_CURVE got }"},
        {"BEZIER_2D", "SPLINE", "expected an interpolation"},
        {"num_keys 2", "num_keys 715827883", "cannot hold"},  // times six is 2 in 32 bits
    });
}

TEST_F(AnimationTake, RefusesDamagedRecords) {
    for (const Bytes& record :
         {TakeRecord(3, 3, 0, 44), TakeRecord(3, 3, 1).U32(3, 0, 0), TakeRecord(3, 3, -1),
          TakeRecord(3, 3, 1).U32(1, 2, -1), TakeRecord(3, 3, 1).U32(2, 2, -1)}) {
        log.clear();
        LoadBytes(HipFile().Chunk(165, record));
        EXPECT_EQ(model.FindNode("walk"), nullptr);
        EXPECT_THAT(log, HasSubstr("Error"));
    }
}

TEST_F(AnimationTake, LeavesOutTheNodesThatASaveDoesNotBringBack) {
    model.GetSaveFlags().Unset(kSaveBones);
    EXPECT_EQ(NodesReadBack(Header() + SaveText(model)), 1);
    EXPECT_EQ(NodesReadBack(SaveBytes(model)), 1);

    XModel other;
    auto* const stray = other.CreateNode<XAnimationTake>();
    other.SetNodeName(stray, "walk");
    stray->CopyWithNodes(Take());
    EXPECT_EQ(NodesReadBack(Header() + SaveText(other)), 0);

    const std::string custom = "NEW_NODE { base_type none type_name fx header FX } FX spark { id 1 }\n";
    ASSERT_EQ(LoadText(custom + TakeText("walk", 3, 1)), kSuccess) << log;
    EXPECT_EQ(NodesReadBack(Header() + SaveText(model)), 1);
    EXPECT_EQ(NodesReadBack(SaveBytes(model)), 0);
}

TEST_F(AnimationTake, IsSavedAfterTheNodesThatItAnimates) {
    ASSERT_EQ(LoadText(HipText() + "DISPLAY_LAYER z { id 2 num_items 0 }\n" + TakeText("c", 3, 2) +
                       TakeText("b", 4, 3) + TakeText("a", 5, 4) + TakeText("d", 6, 1)),
              kSuccess)
        << log;
    const std::string text = SaveText(model);
    std::vector<std::size_t> places;
    for (const char* head : {"TAKE d", "LAYER z", "TAKE c", "TAKE b", "TAKE a"})
        places.push_back(text.find(head));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << text;
    EXPECT_EQ(LoadText(text), kSuccess) << log;
}

TEST_F(AnimationTake, CopiesOnlyTheTimesOfAnother) {
    auto& copy = Make<XAnimationTake>("copy");
    copy.AddAnimatedNode(&Get("hip"))->AddAttribute("scale");
    copy.Copy(&Take());
    copy.Copy(&Get("hip"));
    EXPECT_THAT(
        (std::vector{copy.GetStartTime(), copy.GetEndTime(), copy.GetFramesPerSecond(), copy.GetSceneTime()}),
        ElementsAre(1.5, 3.25, 30, 2));
    ASSERT_EQ(copy.GetNumAnimatedNodes(), 1);
    EXPECT_EQ(copy.GetAnimatedNode(0)->GetNodeId(), 1);
    EXPECT_EQ(copy.GetAnimatedNode(0)->GetNumAttributes(), 1);

    const auto* const clone = NodeCast<XAnimationTake>(Take().Clone());
    EXPECT_EQ(clone->GetEndTime(), 3.25);
    EXPECT_EQ(clone->GetNumAnimatedNodes(), 0);
}

TEST_F(AnimationTake, DropsADeadNodeWhichAWholeCopyKeeps) {
    auto& copy = Make<XAnimationTake>("copy");
    copy.AddAnimatedNode(&Get("hip"));
    copy.CopyWithNodes(Take());
    copy.CopyWithNodes(copy);
    EXPECT_EQ(copy.GetEndTime(), 3.25);
    EXPECT_TRUE(Take().NodeDeath(2));
    ASSERT_EQ(Take().GetNumAnimatedNodes(), 1);
    EXPECT_EQ(Take().GetAnimatedNode(0)->GetNodeId(), 1);

    ASSERT_EQ(copy.GetNumAnimatedNodes(), 2);
    const XTakeAttribute& weights = *copy.GetAnimatedNode(0)->GetAttribute(0);
    EXPECT_EQ(&weights.GetTakeNode()->GetTake(), &copy);
    EXPECT_THAT(Evaluated(*weights.GetStream(1), 4, 3), IsNear({7, 0.5, 2}));
}

}  // namespace
}  // namespace YRT
