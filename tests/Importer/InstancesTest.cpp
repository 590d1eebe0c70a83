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

}  // namespace
}  // namespace YRT::Importer
