#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using Joint = LibraryTest;

TEST_F(Joint, AddsItsFlagToABoneInBothForms) {
    const std::string text = "JOINT knee\n{\n\tid 7\n" + BoneLines() + "\tsegment_scale_compensate 0\n}\n";
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_FALSE(Get<XJoint>("knee").GetSegmentScaleCompensate());
    EXPECT_EQ(SaveText(model), text);
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(87, BoneRecord("knee", 7).U8(0)).Get());
    EXPECT_EQ(Get("knee").GetDataSize(), 14 + 4 + 310 + 1);
}

TEST_F(Joint, OfAnOlderFileCompensates) {
    ASSERT_EQ(LoadText("JOINT knee\n{\n\tid 7\n" + BoneLines(3) + "}\n", 3), kSuccess) << log;
    EXPECT_TRUE(Get<XJoint>("knee").GetSegmentScaleCompensate());
    ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(87, BoneRecord("knee", 7, 3))), kSuccess) << log;
    EXPECT_TRUE(Get<XJoint>("knee").GetSegmentScaleCompensate());
}

TEST_F(Joint, TakesOutEvenATinyParentScale) {
    auto& parent = Make<XJoint>("parent");
    auto& child = Make<XJoint>("child");
    parent.AddChild(&child);
    parent.SetScale({1 / 64.f, 1 / 64.f, 1 / 64.f});
    child.SetTranslate({64, 0, 0});
    child.SetScalePivot({5, 5, 5});
    child.SetScale({2, 1, 1});

    parent.UpdateMatrices({}, true);
    EXPECT_EQ(child.GetWorldMatrix(false),
              (XMat44{{{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}}}));
    EXPECT_EQ(parent.GetInverseMatrix(false), XMat44::Scaling({64, 64, 64}));

    child.SetSegmentScaleCompensate(false);
    parent.UpdateMatrices({}, true);
    EXPECT_EQ(child.GetLocalMatrix(false)[0][0], 2);
}

}  // namespace
}  // namespace YRT
