#include <maya/MFnMesh.h>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ImportInstances = ImportTest;

TEST_F(ImportInstances, ShareOneShapeAndGetAHolderUnderAnInfluence) {
    XMesh& mesh = MakeMesh("body", MakeBone("a"));
    model.CreateInstance(&MakeBone("b"), &mesh);
    XBone& bound = MakeBone("c");
    model.CreateInstance(&bound, &mesh);
    Make<XJointCluster>("cluster").SetInfluenceJoint(&bound);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("listRelatives -allParents -fullPath \"a|body\""),
                ElementsAre("|a", "|b", "|c|bodyX"));
    EXPECT_EQ(MelString("nodeType c"), "joint");
}

TEST_F(ImportInstances, OneWithoutAParentInMayaDoesNotCostTheLaterOnes) {
    XMesh& mesh = MakeMesh("body", MakeBone<XJoint>("lost"));
    model.CreateInstance(&MakeBone<XJoint>("lostToo"), &mesh);
    model.CreateInstance(&MakeBone("present"), &mesh);
    host::FailCall("MFnIkJoint::create", 0, 2);

    EXPECT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, testing::Contains("Failed to create shape node body"));
    EXPECT_EQ(MelString("nodeType \"present|body\""), "mesh");
    EXPECT_EQ(MFnMesh(GetNode("present|body")).parentCount(), 2u);
}

TEST_F(ImportInstances, EachJoinsTheShadingGroupsOfItsOwnMaterials) {
    XMaterial &red = Make<XLambert>("red"), &blue = Make<XLambert>("blue");
    XBone& bound = MakeBone("bound");
    Make<XJointCluster>("cluster").SetInfluenceJoint(&bound);
    XMesh& mesh = MakeMesh("body", bound, 3);
    model.CreateInstance(&bound, &mesh)->SetMaterial(&red);
    model.CreateInstance(&MakeBone("whole"), &mesh)->SetMaterial(&blue);
    model.CreateInstance(&MakeBone("split"), &mesh)
        ->AddMaterialGroups({{red.GetID(), {0, 2}}, {blue.GetID(), {1}}});

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("sets -q redSG"), ElementsAre("bound|body", "split|body.f[0]", "split|body.f[2]"));
    EXPECT_THAT(MelStrings("sets -q blueSG"), testing::UnorderedElementsAre("whole|body", "split|body.f[1]"));
}

TEST_F(ImportInstances, ManyOfOneShapeKeepTheirOwnMaterials) {
    XMaterial &red = Make<XLambert>("red"), &blue = Make<XLambert>("blue");
    XMesh& mesh = MakeMesh("tree", MakeBone("spot0"));
    for (int i = 1; i < 40; ++i)
        model.CreateInstance(&MakeBone("spot" + std::to_string(i)), &mesh)
            ->SetMaterial(i % 18 ? &red : &blue);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("sets -q blueSG"), ElementsAre("spot18|tree", "spot36|tree"));
    Mel("delete spot20");
    EXPECT_EQ(GetPath("spot39|tree").fullPathName(), "|spot39|tree");
}

TEST_F(ImportInstances, AGroupThatCannotBeShadedDoesNotCostTheLaterOnes) {
    XBone& holder = MakeBone("holder");
    XMesh& mesh = MakeMesh("body", holder, 4);
    model.CreateInstance(&holder, &mesh)
        ->AddMaterialGroups({{Make<XSurfaceShader>("groupless").GetID(), {0}},
                             {Make<XLambert>("red").GetID(), {1, 4}},
                             {0, {2}},
                             {Make<XLambert>("blue").GetID(), {3}}});

    EXPECT_TRUE(ImportModel());
    EXPECT_THAT(shown.errors, testing::SizeIs(2));
    EXPECT_THAT(MelStrings("sets -q redSG"), ElementsAre("body.f[1]"));
    EXPECT_THAT(MelStrings("sets -q blueSG"), ElementsAre("body.f[3]"));
}

}  // namespace
}  // namespace YRT::Importer
