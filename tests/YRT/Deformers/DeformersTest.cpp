#include "Support/SampleTest.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeformerSample : public SampleTest {
protected:
    DeformerSample() : SampleTest("Deformers.yrt") {}

    /// The start of the record of a deformer that affects node 3, with the sample's envelope weight.
    static Bytes Head(std::string_view name, XNodeId id) { return Bytes::Node(name, id).U32(1, 3).F32(0.5); }

    XBase* const elbow = &Get("elbow");
    XBase* const handle = &Get("handle");
    XLattice* const cage = &Get<XLattice>("cage");
    XLattice* const shape = &Get<XLattice>("shape");
    XLattice* const smile = &Get<XLattice>("smile");
    XSkinCluster& skin = Get<XSkinCluster>("skin");
};

TEST_F(DeformerSample, GivesEachValueThroughItsProperty) {
    const struct {
        const char* node;
        int first;
        const char* properties;
    } cases[] = {
        {"box", 1, "x_size/0=2 y_size/0=3 z_size/0=4"},
        {"cage", 4, "divisions_s/0=2i divisions_t/0=3i divisions_u/0=4i ffd/2>ffd base_lattice/2>box"},
        {"smile", 7, "ffd/2 base_lattice/2"},
        {"ffd", 1, "affected/0 envelope_weight/1=0.5 base_lattice/0>box deform_lattice/0>cage"},
        {"blend", 3, "weights/1 targets/4 base_shape/0>shape"},
        {"cluster", 3, "weights/4 indices/4 influence/0>handle"},
        {"rigid", 3, "weights/0 indices/0 influence_joint/0>elbow"},
        {"skin", 3, "influences/0 affected/0>shape indices/0 weights/0 joint_indices/0"},
        {"jiggle", 3,
         "motion_multiplier/1=13 force_along_normal/1=11 force_on_tangent/1=12 stiffness/1=14 damping/1=15 "
         "jiggle_weight/1=16 direction_bias/1=17 point_indices/0 ignore_transform/0=true enable/0=true"},
        {"sculpt", 3,
         "max_displacement/1=3 start_position/1=(6 7 8) dropoff_distance/1=5 mode/0=1i inside_mode/0=2i "
         "dropoff_type/0=4i sculpt_object/0>box start_object/0>smile"},
        {"bend", 3, "handle/0>handle low_bound/1=11 high_bound/1=12 curvature/1=13"},
        {"flare", 4,
         "low_bound/1=11 high_bound/1=12 start_flare_x/1=13 start_flare_z/1=14 end_flare_x/1=15 "
         "end_flare_z/1=16 curve/1=17"},
        {"sine", 4, "low_bound/1=11 high_bound/1=12 amplitude/1=13 wavelength/1=14 dropoff/1=15 offset/1=16"},
        {"squash", 4,
         "low_bound/1=11 high_bound/1=12 start_smoothness/1=13 end_smoothness/1=14 expand/1=16 factor/1=17 "
         "max_expand_position/1=15"},
        {"twist", 4, "low_bound/1=11 high_bound/1=12 start_angle/1=13 end_angle/1=14"},
        {"wave", 4,
         "min_radius/1=12 max_radius/1=11 amplitude/1=13 wavelength/1=14 dropoff/1=15 dropoff_position/1=16 "
         "offset/1=17"},
        {"wire", 3,
         "wire_scale/1 wire_dropoff_distance/1 local_intensity/1=12 rotation/1=13 wires/4 "
         "crossing_effect/0=11 base_wires/4"},
        {"wrap", 3,
         "dropoff/1=11 smoothness/1=12 weight_threshold/1=13 max_distance/1=14 influence_type/0=15i "
         "nurbs_samples/0=16i driver_geometry/0>smile"},
    };
    for (const auto& [node, first, properties] : cases) EXPECT_EQ(ListProperties(node, first), properties);
}

TEST_F(DeformerSample, HasTheseBinaryRecords) {
    const std::pair<const char*, Bytes> cases[] = {
        {"skin", Head("skin", 19)
                     .U32(3, 5, 99, 6)
                     .U32(3)
                     .U32(2)
                     .F32(0.25)
                     .U32(0)
                     .F32(0.75)
                     .U32(2)
                     .U32(0)
                     .U32(2)
                     .F32(0.5)
                     .U32(1)
                     .F32(0.125)
                     .U32(7)},
        {"cluster", Head("cluster", 12).U32(6).U32(2, 1, 0).U32(2).F32(0.25, 0.75)},
        {"blend", Head("blend", 11)
                      .U32(2)
                      .Str("grin")
                      .U32(4)
                      .F32(0.25)
                      .U32(2)
                      .F32(1, 2, 3, 4, 5, 6)
                      .Str("cage")
                      .U32(99)
                      .F32(0.75)
                      .U32(0)},
        {"jiggle", Head("jiggle", 15).U32(2).U8(1).F32(11, 12, 13, 14, 15, 16, 17).U32(2, 1, 0)},
        {"wave", Head("wave", 22).U32(6).F32(11, 12, 13, 14, 15, 16, 17)},
        {"wire", Head("wire", 23).U32(2).U32(2, 4).F32(14, 15).U32(1, 99).F32(16, 17).F32(11, 12, 13)},
    };
    for (const auto& [node, record] : cases) EXPECT_EQ(RecordOf(node), record.Get()) << node;
}

TEST_F(DeformerSample, ReadsOlderText) {
    ASSERT_EQ(LoadText("BASE_LATTICE box { id 1 }\n"
                       "BLEND_SHAPE blend { id 2 affected 0 num_shapes 1 grin points 1 1 2 3 }\n"
                       "WIRE_DEFORMER wire { id 3 affected 0 crossing_effect 4 local_intensity 5 rotation 6 "
                       "num_wires 1 12 0.5 2 }\n",
                       3),
              kSuccess)
        << log;
    EXPECT_EQ(SaveText(model),
              "BASE_LATTICE box\n{\n\tid 1\n\tx_size 1\n\ty_size 1\n\tz_size 1\n}\n"
              "BLEND_SHAPE blend\n{\n\tid 2\n\taffected 0 \n\tenvelope_weight 1\n\tnum_shapes 1\n\tgrin 0 "
              "0\n\t\tpoints 1\n\t\t1 2 3\n}\n"
              "WIRE_DEFORMER wire\n{\n\tid 3\n\taffected 0 \n\tenvelope_weight 1\n\tcrossing_effect 4\n"
              "\tlocal_intensity 5\n\trotation 6\n\tnum_wires 1\n\t\t12 12 0.5 2\n\n}\n");
}

TEST_F(DeformerSample, ReadsOlderRecordsWithUnevenLists) {
    const Bytes blend = Bytes::Node("blend", 2).U32(0).U32(1).Str("grin").U32(2).U32(1).F32(1, 2, 3).U32(0);
    const Bytes wire =
        Bytes::Node("wire", 3).U32(0).U32(2, 12, 13).U32(1).F32(0.5).U32(3).F32(7, 8, 9).F32(4, 5, 6);
    ASSERT_EQ(LoadBytes(Bytes::File(3)
                            .Chunk(XFn::kBaseLattice, Bytes::Node("box", 1))
                            .Chunk(XFn::kBlendShape, blend)
                            .Chunk(XFn::kWireDeformer, wire)),
              kSuccess)
        << log;
    const std::string text = SaveText(model);
    EXPECT_THAT(text, HasSubstr("\tx_size 1\n"));
    EXPECT_THAT(text,
                HasSubstr("\tnum_shapes 2\n\tgrin 0 0\n\t\tpoints 1\n\t\t1 2 3\n\t_ 0 0\n\t\tpoints 0\n"));
    EXPECT_THAT(text, HasSubstr("\trotation 6\n\tnum_wires 2\n\t\t0 12 0.5 7\n\t\t0 13 1 8\n"));
}

TEST_F(DeformerSample, FailsToLoadWhenBroken) {
    const std::pair<const char*, const char*> edits[] = {
        {"num_points 3", "num_points 4000000000"},
        {"num_points 3", "num_points 4"},
        {"\t0\t\n", "\t-1\t\n"},
        {"7 0.125\n}\nNONLINEAR_SQUASH", "7 x\n}\nNONLINEAR_SQUASH"},
        {"\tweights", "\tmasses"},
        {"num_weights 2", "num_weights -2"},
        {"num_shapes 2", "num_shapes 99999999"},
        {"\t\tpoints 0", "\t\tpoints -1"},
        {"num_wires 2", "num_wires 99999999"},
        {"99 16 17", "99 16"},
    };
    for (const auto& [from, to] : edits) {
        XModel broken;
        EXPECT_EQ(LoadFile(broken, Replaced(sample, from, to)), kReadWriteError) << to;
    }
    constexpr std::uint32_t kHuge = 0xFFFFFFFF;
    const std::pair<XFn::Type, Bytes> records[] = {
        {XFn::kSkinCluster, Head("n", 1).U32(0, kHuge)},
        {XFn::kSkinCluster, Head("n", 1).U32(0, 1, kHuge)},
        {XFn::kBlendShape, Head("n", 1).U32(kHuge)},
        {XFn::kWireDeformer, Head("n", 1).U32(0).F32(1, 2)},
    };
    for (const auto& [type, record] : records) {
        LoadBytes(Bytes::File().Chunk(type, record));
        EXPECT_THAT(model.GetNodes(), testing::IsEmpty()) << type;
    }
}

TEST_F(DeformerSample, SaysWhatGoesWithEachAndWhatEachCannotLose) {
    const struct {
        const char* node;
        XNodeIdSet parts, needs;
    } cases[] = {
        {"cluster", {6}, {3, 6}},
        {"rigid", {}, {3}},
        {"ffd", {1, 2}, {1, 2, 3}},
        {"sculpt", {1, 4}, {3}},
        {"wire", {1, 2, 4, 99}, {3}},
        {"bend", {}, {3}},
        {"wrap", {}, {3}},
        {"skin", {}, {3}},
        {"blend", {}, {3}},
        {"cage", {}, {1, 13}},
    };
    for (const auto& [node, parts, needs] : cases) {
        XNodeIdSet doomed, refused;
        model.GetDeleteFlags().Unset(kDeleteDeformerParts);
        Get(node).PreDelete(doomed);
        EXPECT_THAT(doomed, testing::IsEmpty()) << node;
        model.GetDeleteFlags().Set(kDeleteDeformerParts);
        Get(node).PreDelete(doomed);
        EXPECT_EQ(doomed, parts) << node;

        // Node 3 is the only one affected: those that come after it meet an empty list.
        for (const XNodeId id : {1, 2, 3, 4, 5, 6, 13}) {
            if (!Get(node).NodeDeath(id)) refused.insert(id);
        }
        EXPECT_EQ(refused, needs) << node;
    }
    EXPECT_EQ(Get<XNonLinearBend>("bend").GetHandle(), nullptr);
    EXPECT_EQ(Get<XWrapDeformer>("wrap").GetDriverGeometry(), nullptr);
    EXPECT_EQ(Get<XJointCluster>("rigid").GetInfluenceJoint(), elbow);
}

TEST_F(DeformerSample, AnswersForANodeOfTheWrongKind) {
    const struct {
        const char* node;
        int id;
        bool answer;
    } cases[] = {
        {"blend", 5, true},   {"cluster", 5, false}, {"rigid", 5, false}, {"ffd", 3, false},
        {"ffd", 4, false},    {"bend", 3, false},    {"skin", 4, false},  {"sculpt", 9, true},
        {"sculpt", 10, true}, {"wrap", 9, true},
    };
    for (const auto& [node, id, answer] : cases)
        EXPECT_EQ(Get(node).GetProperties()->SetNode(&Get(node), id, &skin), answer) << node << ' ' << id;
    EXPECT_EQ(log,
              "Error : Sculpt object for a sculpt deformer needs to be of type XVolumeSphere\n"
              "Error : Locator for a start object needs to be of type XLocator\n");
    EXPECT_FALSE(Get<XSculptDeformer>("sculpt").SetSculptObject(cage));
    EXPECT_FALSE(Get<XSculptDeformer>("sculpt").SetStartObject(elbow));
    EXPECT_FALSE(Get<XNonLinearBend>("bend").SetHandle(nullptr));
    EXPECT_EQ(Header() + SaveText(model), sample);
}

TEST_F(DeformerSample, AffectsEachGeometryOnce) {
    auto& twist = Get<XNonLinearTwist>("twist");
    const auto affected = [this, &twist] {
        XNodeList nodes{elbow};
        EXPECT_TRUE(twist.GetProperties()->GetNodeList(&twist, 1, nodes));
        return nodes;
    };
    EXPECT_FALSE(twist.AddAffected(shape));  // node 3
    EXPECT_FALSE(twist.AddAffected(elbow) || twist.AddAffected(nullptr) || twist.RemoveAffected(1));
    EXPECT_TRUE(twist.AddAffected(smile));
    EXPECT_THAT(affected(), ElementsAre(shape, smile));

    EXPECT_TRUE(twist.GetProperties()->SetNodeList(&twist, 1, {cage, elbow, cage, nullptr, smile}));
    EXPECT_THAT(affected(), ElementsAre(cage, smile));
    EXPECT_TRUE(twist.RemoveAffected(0));
    EXPECT_THAT(affected(), ElementsAre(smile));
}

TEST_F(DeformerSample, SkinWeightsFollowTheirInfluence) {
    XNodeList bones{cage};
    skin.GetInfluences(bones);
    EXPECT_THAT(bones, ElementsAre(elbow, handle));
    EXPECT_EQ(skin.GetInfluence(1), nullptr);
    EXPECT_EQ(skin.GetInfluence(2), handle);

    skin.SetInfluences({handle, nullptr, elbow});
    EXPECT_EQ(skin.GetPointWeights(), (XPointWeights{{{0.25, 1}, {0.75, 0}}, {}, {{0.5, 0}, {0.125, 0}}}));
    EXPECT_TRUE(skin.NodeDeath(handle->GetID()));
    EXPECT_EQ(skin.GetNumInfluences(), 1);
    EXPECT_EQ(skin.GetPointWeights()[0], (XSkinWeightArray{{0.25, 0}, {0.75, 0}}));
}

TEST_F(DeformerSample, SkinIsSizedByItsLatestGeometry) {
    EXPECT_FALSE(skin.SetAffected(shape));
    EXPECT_EQ(log, "Warning : XSkinCluster::SetAffected: adding geometry that is already affected\n");
    EXPECT_TRUE(skin.SetAffected(smile));
    EXPECT_EQ(skin.GetPointWeights(), (XPointWeights{{{0.25, 0}, {0.75, 2}}, {}}));
    EXPECT_EQ(skin.GetAffected(), shape);
}

TEST_F(DeformerSample, SkinOnlyDeclaresItsArrayProperties) {
    const XBaseProperties& properties = *skin.GetProperties();
    const std::string text = SaveText(model);
    for (const int id : {5, 6, 7}) {
        SCOPED_TRACE(id);
        XIndexArray indices{9};
        XFloatArray values{9};
        EXPECT_EQ(properties.GetIndexList(&skin, id, indices), id != 6);
        EXPECT_EQ(properties.GetFloatArray(&skin, id, values), id != 6);
        EXPECT_EQ(indices, XIndexArray{9});
        EXPECT_EQ(values, XFloatArray{9});
        EXPECT_EQ(properties.SetIndexList(&skin, id, {1}), id != 6);
        EXPECT_EQ(properties.SetFloatArray(&skin, id, {1}), id != 6);
        EXPECT_FALSE(properties.SetIndexList(cage, id, {1}));
        EXPECT_FALSE(properties.GetIndexList(cage, id, indices));
    }
    EXPECT_EQ(SaveText(model), text);
}

TEST_F(DeformerSample, ClusterTextHoldsOneWeightForEachIndex) {
    Get<XCluster>("cluster").SetWeights({0.5});
    Get<XJointCluster>("rigid").SetWeights({1, 2, 3});
    EXPECT_THAT(SaveText(model), HasSubstr("num_weights 2\n\t\t\t1 0.5\n\t\t\t0 0\n}"));
    EXPECT_THAT(SaveText(model), HasSubstr("num_weights 1\n\t\t\t7 1\n}"));
}

TEST_F(DeformerSample, BlendShapeFindsTargetsByIdAndThenByName) {
    auto& blend = Get<XBlendShape>("blend");
    XNodeList targets;
    blend.GetProperties()->GetNodeList(&blend, 4, targets);
    EXPECT_THAT(targets, ElementsAre(smile, cage));
    EXPECT_EQ(blend.GetTarget(2), nullptr);

    EXPECT_FALSE(blend.GetProperties()->SetFloatArray(&blend, 3, {1}));
    EXPECT_TRUE(blend.GetProperties()->SetFloatArray(&blend, 3, {1, 2}));
    EXPECT_EQ(blend.GetWeight(1), 2);
    EXPECT_TRUE(blend.SetBaseShape(cage));
    EXPECT_EQ(blend.GetBaseShape(), cage);
}

TEST_F(DeformerSample, FfdTellsItsLatticeAndTheFirstByNameWinsALoad) {
    auto& ffd = Make<XFFD>("earlier");
    auto& base = Make<XBaseLattice>("base");
    ASSERT_TRUE(ffd.SetDeformLattice(cage));
    EXPECT_EQ(cage->GetBaseLattice(), nullptr);
    ASSERT_TRUE(ffd.SetBaseLattice(&base));
    EXPECT_EQ(cage->GetFFD(), &ffd);
    EXPECT_EQ(cage->GetBaseLattice(), &base);

    ASSERT_EQ(LoadText(SaveText(model)), kSuccess) << log;
    EXPECT_EQ(ListProperties("cage", 7), "ffd/2>earlier base_lattice/2>base");
}

TEST_F(DeformerSample, WireListsMustMatchInLength) {
    auto& wire = Get<XWireDeformer>("wire");
    const XBaseProperties& properties = *wire.GetProperties();
    EXPECT_FALSE(wire.SetWires({cage}, {cage, smile}));
    EXPECT_FALSE(wire.SetWires({cage}, {nullptr}));
    EXPECT_FALSE(properties.SetFloatArray(&wire, 4, {1}));
    EXPECT_EQ(log,
              "Error : cannot set the wire.wireDropoffDistanc attr because the array provided does not match "
              "the number of wires\n");
    EXPECT_TRUE(properties.SetFloatArray(&wire, 3, {5, 6}));
    EXPECT_EQ(wire.GetWireScale(1), 6);
    EXPECT_EQ(wire.GetWireDropoffDistance(1), 16);
    EXPECT_EQ(wire.GetWireScale(2), 0);

    EXPECT_TRUE(properties.SetNodeList(&wire, 7, {shape, smile}));
    EXPECT_THAT(SaveText(model), HasSubstr("num_wires 2\n\t\t2 3 1 1\n\t\t1 4 1 1\n"));
    // A list of another length replaces the other list too; one that the deformer cannot take changes
    // nothing. Reflection answers true either way, as for the other classes' node setters.
    EXPECT_TRUE(properties.SetNodeList(&wire, 7, {smile, shape, cage}));
    const std::string three = "num_wires 3\n\t\t4 4 1 1\n\t\t3 3 1 1\n\t\t2 2 1 1\n";
    EXPECT_THAT(SaveText(model), HasSubstr(three));
    XModel other;
    EXPECT_TRUE(properties.SetNodeList(&wire, 7, {shape, nullptr, cage}));
    EXPECT_TRUE(properties.SetNodeList(&wire, 9, {other.CreateNode(XFn::kLattice)}));
    EXPECT_THAT(SaveText(model), HasSubstr(three));
    EXPECT_TRUE(properties.SetNodeList(&wire, 9, {cage}));
    EXPECT_THAT(SaveText(model), HasSubstr("num_wires 1\n\t\t2 2 1 1\n"));
}

}  // namespace
}  // namespace YRT
