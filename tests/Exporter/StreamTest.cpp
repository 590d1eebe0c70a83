#include <maya/MPoint.h>

#include <limits>

#include "Support/HostTest.h"
#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"

namespace YRTExport {
namespace {

class StreamTest : public HostTest {
protected:
    std::string Written() {
        EXPECT_TRUE(stream.Close() && stream.GetFile().Commit());
        return FromTextMode(folder.Read("out.yrt"));
    }

    XFStream stream{folder.Path("out.yrt")};
};

TEST_F(StreamTest, LinesEndAsTheSystemsTextFilesDo) {
    stream.WriteString("name", "a");
    stream.OpenBlock();
    stream.CloseBlock();
    EXPECT_TRUE(stream.Close() && stream.GetFile().Commit());
    EXPECT_EQ(folder.Read("out.yrt"), kOnWindows ? "name \"a\"\r\n{\r\n}\r\n" : "name \"a\"\n{\n}\n");
}

TEST_F(StreamTest, LinesFollowTheDepth) {
    stream.WriteString("name", "a\"b\\");
    stream.OpenBlock();
    stream.WriteIntArray("none", std::vector<int>{});
    stream.WriteIntArray("some", std::vector{7, -9});
    stream.WriteIntItem(3);
    stream.CloseBlock();
    EXPECT_EQ(Written(), "name \"a\"b\\\"\n{\n\tnone 0 \n\tsome 2  7 -9\n\t\t3\n}\n");
}

TEST_F(StreamTest, EveryNumberIsOneThatAReaderTakes) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const MFloatVector scale(2, 2, 3e38f);
    stream.WriteFloat2("a", kNan, -std::numeric_limits<float>::infinity());
    stream.WriteFloat3("b", 0.05f, kNan, 3, &scale);
    stream.WritePointItem(MPoint(1e300, kNan, 1e-300));
    stream.WriteLine(MVector(1234567.0, -1.23456789e-30, 25));
    EXPECT_EQ(Written(),
              "a 0 -3.40282e+38\nb 0.1 0 3.40282e+38\n\t3.40282e+38 0 0\n1.23457e+06 -1.23457e-30 25\n");
}

TEST_F(StreamTest, APlugThatCannotBeReadGivesNoLine) {
    Mel("createNode transform -n a; setAttr a.t 1 2 3;");
    EXPECT_FALSE(stream.WriteIntAttr("i", GetNode("a"), "missing"));
    EXPECT_FALSE(stream.WriteFloat3Attr("v", GetNode("a"), "tx"));
    EXPECT_TRUE(stream.WriteFloatAttr("f", GetNode("a"), "ty", 4));
    EXPECT_TRUE(stream.WriteFloat3Attr("v", GetNode("a"), "t"));
    EXPECT_EQ(Written(), "f 8\nv 1 2 3\n");
}

TEST_F(StreamTest, AttrLinesAreScaledAndFallBackUnscaled) {
    Mel("createNode transform -n a; setAttr a.t 1 2 3;");
    const ExportOptions options("-yrt_version=3");
    const YRT::ScopedValue<const ExportOptions*> current(gExportOptions, &options);
    constexpr AttrLine kLines[] = {
        {"each", "t", LineKind::kFloat3, ScaleBy::kEachAxis},
        {"mean", "ty", LineKind::kFloat, ScaleBy::kAverage},
        {"z", "tx", LineKind::kFloat, ScaleBy::kZ},
        {"gone", "missing", LineKind::kFloat3, ScaleBy::kEachAxis, {0, 1, 0}},
        {"flag", "visibility", LineKind::kInt},
        {.keyword = "later", .attribute = "tx", .since = 4},
    };
    WriteAttrLines(stream, GetNode("a"), kLines, MFloatVector(2, 3, 7));
    EXPECT_EQ(Written(), "each 2 6 21\nmean 8\nz 7\ngone 0 1 0\nflag 1\n");
}

}  // namespace
}  // namespace YRTExport
