#include "Support/LibraryTest.h"

namespace YRT {
namespace {

class Parametric : public LibraryTest {
protected:
    std::string sample = (LoadSample("Parametrics"), SaveText(model));

    const XTrimBoundary& Boundary() const {
        return Get<XNurbsSurface>("nurbsSurface").GetTrimData()->regions[0].boundaries[0];
    }
};

TEST_F(Parametric, ReadsTheBoundariesThatTheExporterLeavesIncomplete) {
    EXPECT_EQ(Boundary().type, XTrimBoundaryType::kOuter);
    const std::string text = Replaced(sample, "type OuterBoundary_AntiClockWise\n\t\t\tnum_curves 1",
                                      "num_curves 2 TRIM_CURVE { none }");
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_EQ(Boundary().type, XTrimBoundaryType::kInner);
    EXPECT_TRUE(Boundary().curves[0].local.knots.empty());
    EXPECT_EQ(Boundary().curves[1].parametric.cvsV, (XFloatArray{0.25, 0.5}));
}

TEST_F(Parametric, WritesReadableTextForUnevenTrimsAndRefusesCutOnes) {
    Bytes record = Bytes::Node("p", 1).U32(0, 0).U8(0).U16(2, 3).U8(1, 2, 7).U32(1, 1, 1);
    record.U32(2).F32(1, 2).U32(1).F32(3).U32(0, 1, 0, 0, 1);
    EXPECT_EQ(LoadBytes(Bytes::File().Chunk(37, record)), kSuccess);
    EXPECT_EQ(model.FindNode("p"), nullptr);

    ASSERT_EQ(LoadBytes(Bytes::File().Chunk(37, record.U32(9))), kSuccess) << log;
    EXPECT_EQ(Get<XBezierPatch>("p").GetNumCvsV(), 3);
    const std::string text = SaveText(model);
    EXPECT_THAT(text, testing::HasSubstr("type InnerBoundary_ClockWise\n"));
    EXPECT_THAT(text, testing::HasSubstr("cvs 2\n\t\t\t\t\t1 3\n\t\t\t\t\t2 0\n"));
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_EQ(Get<XBezierPatch>("p").GetNumCvsV(), 4);
}

TEST_F(Parametric, IsTrimmedInTextOnlyByOneAndCopiesBeingUntrimmed) {
    ASSERT_EQ(LoadText(Replaced(sample, "is_trimmed 0", "is_trimmed 2")), kSuccess) << log;
    EXPECT_EQ(Get<XBezierPatch>("bezierPatch").GetTrimData(), nullptr);

    auto& trimmed = Get<XNurbsSurface>("nurbsSurface");
    trimmed.Copy(&Make<XNurbsSurface>("plain"));
    EXPECT_EQ(trimmed.GetTrimData(), nullptr);
}

TEST_F(Parametric, RefusesANegativePointCount) {
    for (const char* count : {"-5", "-2147483648"}) {
        log.clear();
        EXPECT_EQ(LoadText(Replaced(sample, "points 1\n\t\t1 2 3", std::string("points ") + count)),
                  kReadWriteError);
        EXPECT_THAT(log,
                    testing::HasSubstr(std::string("a count of points cannot be negative, as ") + count));
    }
}

TEST_F(Parametric, CurveOfAnOlderFileHasNoForm) {
    ASSERT_EQ(LoadText("NURBS_CURVE c { id 1 points 0 deformer_queue 0 degree 3 knots 1 5 }\n", 3), kSuccess);
    EXPECT_EQ(Get<XNurbsCurve>("c").GetKnots(), XFloatArray{5});
    const Bytes record = Bytes::Node("c", 1).U32(0, 0).U8(0).U16(3).U32(1).F32(5);
    ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(34, record)), kSuccess);
    EXPECT_EQ(Get<XNurbsCurve>("c").GetKnots(), XFloatArray{5});
}

TEST_F(Parametric, PropertiesKeepWhatTheirFieldsCanHold) {
    const struct {
        const char* node;
        int id, before, set, after;
    } cases[] = {
        {"nurbsSurface", 4, 1, 300, 44}, {"nurbsSurface", 5, 2, -1, 255}, {"nurbsSurface", 6, 5, 70000, 4464},
        {"nurbsSurface", 7, 6, 9, 9},    {"nurbsSurface", 8, 3, 256, 0},  {"nurbsSurface", 9, 4, 1, 1},
        {"nurbsCurve", 4, 2, 3, 2},      {"hermiteCurve", 4, -1, 1, 1},   {"nurbsCurve", 5, 3, -1, 65535},
    };
    for (const auto& [name, id, before, set, after] : cases) {
        XBase& node = Get(name);
        const XBaseProperties& properties = *node.GetProperties();
        std::int32_t first = 0, second = 0;
        EXPECT_TRUE(properties.GetInt(&node, id, first) && properties.SetInt(&node, id, set) &&
                    properties.GetInt(&node, id, second));
        EXPECT_EQ(std::pair(first, second), std::pair(before, after)) << name << ' ' << id;
    }
}

}  // namespace
}  // namespace YRT
