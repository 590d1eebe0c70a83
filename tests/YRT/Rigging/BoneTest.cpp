#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bone : public LibraryTest {
protected:
    static std::string Chunk(XNodeId id, XNodeId parent, const std::string& children,
                             const std::string& instances = "") {
        const std::string lines = Replaced(BoneLines(), "translate\t0 0 0", "translate\t1 0 0");
        return "BONE b" + std::to_string(id) + " { id " + std::to_string(id) +
               lines.substr(0, lines.find("\tparent")) + "parent " + std::to_string(parent) +
               " child_joints " + children + " INSTANCE_LIST { " + instances + " } }\n";
    }

    static XIndexArray FacesOf(const XInstance& instance, std::size_t group) {
        XIndexArray faces;
        instance.GetFaces(group, faces);
        return faces;
    }
};

TEST_F(Bone, RecordAndLimitsAreInFileOrder) {
    ASSERT_EQ(LoadSample("Transforms"), kSuccess) << log;
    Bytes record = Bytes::Node("hip", 1).F32(1, 0, 0, 0, 100, 200, 300, 2, 4, 8).U8(0);
    record.F32(1, 2, 3, 4, 5, 6, -7, -8, -9, 10, 11, 12).F32(0, 0, 1, 0, 0, 1, 0, 0);
    record.F32(-2, 0, 0, 0, -2, 4, 0, 0, -2, 1, -8, 0, 116, 222, 330, 1)
        .U32(4)
        .U8(0)
        .F32(0.5, 0.25, 0.125, 16, 17, 18, 13, 14, 15);
    for (int pair = 1; pair <= 9; ++pair) record.F32(-pair, 10 + pair);
    EXPECT_THAT(SaveBytes(model), HasSubstr(Bytes().Chunk(86, record.U32(0, 0, 0)).Get()));

    const auto& hip = Get<XBone>("hip");
    const std::pair<unsigned, float> limits[] = {{0, 17}, {5, -9}, {6, 14}, {13, -1}, {16, 13}, {18, 0}};
    for (const auto& [type, value] : limits) EXPECT_EQ(hip.GetLimit(type), value) << type;
    float value = 0;
    EXPECT_TRUE(XBoneProperties().GetFloat(&hip, hip.GetPropertyId("min_rotateY_limit"), value));
    EXPECT_EQ(value, -5);
    EXPECT_EQ(hip.GetPropertyId("min_rotateY_limit"), 45);
}

TEST_F(Bone, ReadsLooseWords) {
    for (const auto& [word, order] : {std::pair{"ZYX", 5}, {"yx", 2}, {"x", 1}, {"q", 0}}) {
        ASSERT_EQ(LoadText(Replaced(Chunk(1, 0, "0"), "xyz", word)), kSuccess);
        EXPECT_EQ(Get<XBone>("b1").GetRotateOrder(), order) << word;
    }
    ASSERT_EQ(LoadText(Replaced(Chunk(1, 0, "0"), "-INF +INF", "+INF -INF")), kSuccess);
    EXPECT_FALSE(Get<XBone>("b1").HasLimit(XBone::kMinTranslateX) ||
                 Get<XBone>("b1").HasLimit(XBone::kMaxTranslateX));
}

TEST_F(Bone, DeepChainsLoopsAndRepeatedChildrenLoad) {
    constexpr XNodeId kDepth = 100'000;
    std::string text;
    // Each bone lists its child twice, and the last leads back to the second.
    for (XNodeId id = 1; id <= kDepth; ++id) {
        const std::string child = std::to_string(id < kDepth ? id + 1 : 2);
        text += Chunk(id, id - 1, "2 " + child + ' ' + child);
    }
    ASSERT_EQ(LoadText(text), kSuccess);
    EXPECT_EQ(Get<XBone>("b100000").GetWorldMatrix(true)[3][0], kDepth);
    EXPECT_TRUE(Get<XBone>("b3").HasDescendant(&Get("b2")));
    EXPECT_FALSE(Get<XBone>("b3").HasDescendant(&Get("b1")));
}

TEST_F(Bone, ClonesADeepHierarchyAndALoopOnce) {
    XBone* tip = &Make<XBone>("root");
    for (int i = 1; i < 50'000; ++i) {
        XBone* const child = model.CreateNode<XBone>();
        ASSERT_TRUE(tip->AddChild(child));
        tip = child;
    }
    Get("root").Clone();
    EXPECT_EQ(model.GetNodes().size(), 100'000);

    ASSERT_EQ(LoadText(Chunk(1, 0, "1 2") + Chunk(2, 1, "1 3") + Chunk(3, 2, "1 2")), kSuccess);
    Get("b2").Clone();
    EXPECT_EQ(model.GetNodes().size(), 5);
    EXPECT_EQ(Get<XBone>("b21").GetParent(), &Get("b1"));
    EXPECT_EQ(Get<XBone>("b31").GetParent(), &Get("b21"));
}

TEST_F(Bone, ClonesABoneWhoseParentIsAlsoItsDescendant) {
    ASSERT_EQ(LoadText(Chunk(1, 3, "2 2 3") + Chunk(2, 1, "0") + Chunk(3, 1, "1 1")), kSuccess) << log;
    ASSERT_NE(Get("b1").Clone(), nullptr);
    EXPECT_EQ(model.GetNodes().size(), 6);
}

// Files hold only the bind pose, so what a copy keeps of the current one shows nowhere else.
TEST_F(Bone, CopiesTheCurrentPoseWithItsMatrices) {
    auto& source = Make<XBone>("source");
    source.SetTranslate({1, 2, 4});
    source.SetScale({2, 2, 2});
    source.UpdateMatrices(XMat44{}, false);

    XBone copy(&model);
    copy.Copy(&source);
    EXPECT_EQ(copy.GetTranslate(false), (XVec3{1, 2, 4}));
    EXPECT_EQ(copy.GetWorldMatrix(false), (XMat44{{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {1, 2, 4, 1}}}));
    EXPECT_EQ(copy.GetInverseMatrix(false),
              (XMat44{{{0.5, 0, 0, 0}, {0, 0.5, 0, 0}, {0, 0, 0.5, 0}, {-0.5, -1, -2, 1}}}));
    EXPECT_EQ(copy.GetInverseTransposeMatrix(false),
              (XMat44{{{0.5, 0, 0, -0.5}, {0, 0.5, 0, -1}, {0, 0, 0.5, -2}, {0, 0, 0, 1}}}));
    EXPECT_EQ(copy.GetWorldMatrix(true), XMat44{});
}

TEST_F(Bone, RefusesChildrenThatWouldMakeALoop) {
    auto &a = Make<XBone>("a"), &b = Make<XBone>("b"), &c = Make<XBone>("c");
    ASSERT_TRUE(a.AddChild(&b) && b.SetChildren({&c}));
    EXPECT_FALSE(a.AddChild(&c));
    EXPECT_THAT(log, HasSubstr("Cannot add \"c\" as a child, since it is already a child of \"a\""));
    EXPECT_FALSE(c.AddChild(&a));
    EXPECT_THAT(log, HasSubstr("Cannot add \"a\" as a child, since it is a parent of this node \"c\""));
    EXPECT_FALSE(a.SetChildren({&b}) || c.SetChildren({&a}) || c.SetChildren({&c}) ||
                 c.SetChildren({nullptr}));
    EXPECT_TRUE(a.SetChildren({}));
    EXPECT_FALSE(a.HasDescendant(&c));
}

class Instances : public Bone {
protected:
    /// A mesh (id 1) with the uv set "map", a material (2) and a 2D placement (3).
    std::string Scenery() {
        Make<XPolygonMesh>("mesh").CreateVertexSet("map", 0, 2, XVertexSetUsage(3));
        Make<XLambert>("red");
        Make<XTexPlacement2D>("image");
        return SaveText(model);
    }

    XInstanceList Of(const char* bone) const {
        XInstanceList instances;
        Get<XBone>(bone).GetInstances(instances);
        return instances;
    }
};

TEST_F(Instances, KeepGroupsAndBindingsAndSkipOnlyABadBlock) {
    const std::string block =
        "\t\tINSTANCE copy {\n\t\t\tobject_id 1\n\t\t\tnum_uv_sets 1\n\t\t\t\t3 map\n"
        "\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id 2\n\t\t\t\tnum_face_indices 2\n\t\t\t\t\t0 4 "
        "\n\t\t\t}\n\t\t}\n";
    const std::string bad =
        "INSTANCE lost { object_id 9 num_uv_sets 0 MATERIAL_GROUP { } } INSTANCE odd { object_id 2 "
        "num_uv_sets 0 }";
    ASSERT_EQ(LoadText(Scenery() +
                       Chunk(4, 0, "0",
                             bad + '\n' + Replaced(block, "MATERIAL_GROUP", "material 2 MATERIAL_GROUP"))),
              kSuccess);
    EXPECT_EQ(
        log,
        "Warning : Shape ID 9 : name lost not found.\nWarning : Shape ID 2 : name odd is not a shape.\n");
    EXPECT_THAT(SaveText(model), HasSubstr("\tINSTANCE_LIST\n\t{\n" + block + "\t}\n"));

    XInstanceList ofShape;
    Get<XShape>("mesh").GetObjectInstances(ofShape);
    EXPECT_EQ(ofShape, Of("b4"));
    EXPECT_FALSE(Get("mesh").NodeDeath(4));  // its only instance is listed once

    ASSERT_EQ(LoadText(Replaced(SaveText(model), "\tINSTANCE_LIST\n\t{\n", "\tINSTANCE_LIST\n\t{\n" + block)),
              kSuccess);
    const std::string bytes = SaveBytes(model);
    EXPECT_TRUE(bytes.ends_with(Bytes().U32(1).Str("copy").U32(1).U8(1).U32(1, 2, 2, 0, 4).Get()));
    model.GetSaveFlags().Unset(kSaveMaterials);
    EXPECT_TRUE(SaveBytes(model).ends_with(Bytes().U32(1).Str("copy").U32(1).U8(0).U32(0).Get()));

    ASSERT_EQ(LoadBytes(Bytes().Raw(bytes)), kSuccess);
    ASSERT_TRUE(Get<XShape>("mesh").GetObjectInstances(ofShape));
    EXPECT_EQ(ofShape[0]->GetParent(), &Get("b4"));
    EXPECT_EQ(ofShape[0]->GetMaterial(), &Get("red"));
}

TEST_F(Instances, GatherTheBlocksThatNameOneShape) {
    const std::string blocks =
        "INSTANCE a { object_id 1 num_uv_sets 1 3 map MATERIAL_GROUP { material_id 0 num_face_indices 2 1 2 "
        "} } "
        "INSTANCE b { object_id 1 num_uv_sets 1 3 map material 2 "
        "MATERIAL_GROUP { material_id 0 num_face_indices 1 2 } }";
    ASSERT_EQ(LoadText(Scenery() + Chunk(4, 0, "0", blocks)), kSuccess) << log;
    ASSERT_EQ(Of("b4").size(), 1);
    const XInstance& instance = *Of("b4")[0];
    EXPECT_THAT(FacesOf(instance, 0), ElementsAre(1));
    EXPECT_THAT(FacesOf(instance, 1), ElementsAre(2));
    EXPECT_EQ(instance.GetMaterial(0), &Get("red"));
    EXPECT_EQ(instance.GetUvSets().size(), 1);
}

TEST_F(Instances, WithAMaterialOfAnotherClassStillSaveAsReadableText) {
    Scenery();
    model.CreateInstance(&Make<XBone>("bone"), &Get<XShape>("mesh"))->SetMaterial(&Get("image"));
    ASSERT_EQ(LoadText(SaveText(model)), kSuccess) << log;
    EXPECT_EQ(Of("bone").size(), 1);
}

TEST_F(Instances, OfABoneThatFailsAreRemoved) {
    const std::string instances = "INSTANCE a { object_id 1 num_uv_sets 0 material 3 }";
    EXPECT_EQ(LoadText(Scenery() + Chunk(4, 0, "0", instances)), kReadWriteError);
    XInstanceList left;
    model.GetInstances(left);
    EXPECT_TRUE(left.empty());

    // The next instance gets the same id, and the mesh must not take it for its own.
    model.CreateInstance(&Make<XBone>("bone"), &Make<XPolygonMesh>("other"));
    EXPECT_FALSE(Get<XShape>("mesh").GetObjectInstances(left));
}

TEST_F(Instances, GiveAFaceToTheLastGroupThatClaimsIt) {
    XInstance& instance = *model.CreateInstance(&Make<XBone>("bone"), &Make<XPolygonMesh>("mesh"));
    instance.AddMaterialGroups({{0, {5, 5, 5, 2, 7}}, {0, {7, 1}}, {0, {7}}});
    EXPECT_THAT(FacesOf(instance, 0), ElementsAre(2, 5, 5, 5));
    EXPECT_THAT(FacesOf(instance, 1), ElementsAre(1));

    EXPECT_TRUE(instance.SetFaces(2, {5, 2, 5}));
    EXPECT_THAT(FacesOf(instance, 0), ElementsAre(5));
    EXPECT_THAT(FacesOf(instance, 2), ElementsAre(2, 5, 5));
    EXPECT_FALSE(instance.SetFaces(3, {1}));
}

TEST_F(Instances, SteerWhatIsDeletedTogether) {
    Scenery();
    auto& mesh = Get<XShape>("mesh");
    auto& bone = Make<XBone>("bone");
    XInstance* const instance = model.CreateInstance(&bone, &mesh);
    EXPECT_EQ(model.CreateInstance(&bone, &mesh), instance);
    instance->SetMaterial(&Get("red"));
    XInstance* const underJoint = model.CreateInstance(&Make<XJoint>("joint"), &mesh);

    XNodeIdSet doomed;
    mesh.PreDelete(doomed);
    EXPECT_THAT(doomed, ElementsAre(2, 4));
    underJoint->SetMaterial(&Get("red"));
    mesh.PreDelete(doomed = {});
    EXPECT_THAT(doomed, ElementsAre(4));
    bone.PreDelete(doomed = {});
    EXPECT_THAT(doomed, ElementsAre(1));

    bone.NodeDeath(2);
    EXPECT_EQ(instance->GetMaterial(), nullptr);
    bone.NodeDeath(1);
    EXPECT_TRUE(Of("bone").empty());
}

}  // namespace
}  // namespace YRT
