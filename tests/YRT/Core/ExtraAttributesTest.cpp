#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using ExtraAttributes = LibraryTest;
using testing::ElementsAre;

TEST_F(ExtraAttributes, KindsHaveTheirCodesAndValues) {
    ASSERT_EQ(LoadSample("ExtraAttributes"), kSuccess) << log;
    const XBase& node = Get("holder");
    for (char name = 'a'; name <= 'z'; ++name) {
        EXPECT_EQ(node.GetExtraAttribute({&name, 1})->GetType(), 136 + name - 'a');
        EXPECT_EQ(node.GetExtraAttribute({&name, 1})->IsArray(), name >= 'n');
    }
    EXPECT_EQ(*node.GetExtraAttribute("b")->As<XRgba>(), (XRgba{1, 2, 3, 0}));
    EXPECT_EQ(*node.GetExtraAttribute("k")->As<std::string>(), std::string("a \\ \t \n \r \a \0 \" }", 17));
    EXPECT_THAT(*node.GetExtraAttribute("x")->As<XNameArray>(), ElementsAre("", "two words"));
    EXPECT_EQ(node.GetExtraAttribute("c")->GetInputNode(&model, 0), &Get("other"));
    EXPECT_EQ(node.GetExtraAttribute("y")->GetOutputAttr(&model, 3'999'999'999, 1), "gone");

    const XExtraAttribute& copy = *node.Clone()->GetExtraAttribute("c");
    EXPECT_EQ(*copy.As<float>(), 1.5e6);
    EXPECT_FALSE(copy.HasInput(0));

    const std::string text = SaveText(model);
    std::string windowsText;
    for (const char c : text) windowsText += c == '\n' ? "\r\n" : std::string(1, c);
    ASSERT_EQ(LoadText(windowsText), kSuccess) << log;
    EXPECT_EQ(SaveText(model), text);
}

TEST_F(ExtraAttributes, RecordGainedConnectionsInVersion3) {
    const auto file = [](int version, const Bytes& attributes) {
        const Bytes record = Bytes::Node("a", 1).Raw(attributes.Get()).U32(0);
        return Bytes::File(version).U16(20).U8(1, 0).U32(8 + record.Get().size()).Raw(record.Get());
    };
    ASSERT_EQ(LoadBytes(file(2, Bytes().U32(2, 160).Str("m").U32(153).Str("v").U32(1).F32(1, 2, 3))),
              kSuccess)
        << log;
    Get("a").GetExtraAttribute("v")->SetInput(9, 0, "in");
    const Bytes attributes = Bytes()
                                 .U32(2, 160)
                                 .Str("m")
                                 .U32(0, 0, 0)
                                 .U32(153)
                                 .Str("v")
                                 .U32(1)
                                 .F32(1, 2, 3)
                                 .U32(1, 9, 0)
                                 .Str("in")
                                 .U32(0);
    EXPECT_EQ(SaveBytes(model), file(4, attributes).Get());

    model.GetSaveFlags().Unset(kSaveExtraAttributes);
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(20, Bytes::Node("a", 1).U32(0)).Get());
    EXPECT_EQ(SaveText(model), "DISPLAY_LAYER a\n{\n\tid 1\n\tnum_items 0\n}\n");
}

TEST_F(ExtraAttributes, AnUnknownKindSwallowsNothing) {
    ASSERT_EQ(
        LoadText(
            "DISPLAY_LAYER a { id 1 num_items 0 EXTRA_ATTRIBUTES {\nodd Float 1 2 3\ngood int 4\n}\n"
            "CONNECTIONS { ATTR odd 0 { input 1 x output 0 } ATTR missing 0 { input 1 x output 0 } } }\n"),
        kSuccess);
    EXPECT_EQ(Get("a").GetExtraAttribute("odd")->GetType(), 135);
    EXPECT_EQ(SaveText(model),
              "DISPLAY_LAYER a\n{\n\tid 1\n\tnum_items 0\n\tEXTRA_ATTRIBUTES\n\t{\n\t\tgood int 4\n\t}\n}\n");
    EXPECT_EQ(
        LoadText("DISPLAY_LAYER a { id 1 num_items 0 EXTRA_ATTRIBUTES { m vector<matrix> 99999999 { } } }\n"),
        kReadWriteError);
}

TEST_F(ExtraAttributes, EachStringOfAnArrayTakesOneLine) {
    ASSERT_EQ(
        LoadText("DISPLAY_LAYER a { id 1 num_items 0 EXTRA_ATTRIBUTES {\n"
                 "\t\ts vector<string> 3\n\t\t{\n\n\t\t\tunquoted\n\t\t\t\"b\"\n\t\t\t\"c\\\"d\"\n\t\t}\n"
                 "\t\tnext string\n\t\tlast int 4\n\t}\n}\n"),
        kSuccess)
        << log;
    const XBase& node = Get("a");
    const auto* const strings = node.GetExtraAttribute("s")->As<XNameArray>();
    ASSERT_NE(strings, nullptr);
    EXPECT_THAT(*strings, ElementsAre("", "b", "c\"d"));
    EXPECT_EQ(*node.GetExtraAttribute("next")->As<std::string>(), "");
    EXPECT_EQ(*node.GetExtraAttribute("last")->As<std::int32_t>(), 4);
}

TEST_F(ExtraAttributes, NamesThatTextCannotHoldStillReadBack) {
    XBase& node = Make<XDisplayLayer>("a");
    for (const char* name : {"}x", "two words", ""})
        node.AddExtraAttribute(name, XExtraAttribute::kInt).SetInput(node.GetID(), 0, "from");
    ASSERT_EQ(LoadText(SaveText(model)), kSuccess) << log;
    for (const char* name : {"_}x", "two_words", "_"}) {
        const XExtraAttribute* const attribute = Get("a").GetExtraAttribute(name);
        EXPECT_TRUE(attribute && attribute->HasInput(0)) << name;
    }
}

TEST_F(ExtraAttributes, ConnectionsAreKeptPerElement) {
    XBase& node = Make<XBone>("a");
    XExtraAttribute& attribute = node.AddExtraAttribute("m", XExtraAttribute::kMessageArray);
    attribute.As<XExtraAttribute::MessageArray>()->count = 3;
    attribute.AddOutput(5, true, 0, "first");
    attribute.AddOutput(6, true, 1, "second");
    attribute.AddOutput(7, true, 0, "third");
    attribute.AddOutput(8, false, 2, "not added");
    attribute.AddOutput(8, true, 3, "past the end");
    attribute.SetInput(9, 1, "old");
    attribute.SetInput(5, 1, "new");
    EXPECT_THAT(attribute.GetConnectedElements(), ElementsAre(0, 1));
    EXPECT_EQ(attribute.GetOutputAttr(&model, 1), "third");
    EXPECT_EQ(attribute.GetInputAttr(&model, 1), "new");

    model.GetDeleteFlags().Unset(kDeleteInputConnections);
    node.NodeDeath(5);
    EXPECT_EQ(attribute.GetOutputAttr(&model, 0), "third");
    EXPECT_TRUE(attribute.RemoveInput(1));
    EXPECT_FALSE(attribute.HasInput(1));
}

TEST_F(ExtraAttributes, ARemovedInputLeavesTheSavedRecordsOfTheOthers) {
    const auto file = [](const Bytes& inputs) {
        const Bytes record = Bytes::Node("a", 1).U32(1, 160).Str("m").U32(3).Raw(inputs.Get()).U32(0).U32(0);
        return Bytes::File().U16(20).U8(1, 0).U32(8 + record.Get().size()).Raw(record.Get());
    };
    // Element 0 has two inputs, as a file may hold; the first of them goes.
    const Bytes b = Bytes().U32(7, 1).Str("b"), a = Bytes().U32(8, 0).Str("a"),
                c = Bytes().U32(9, 0).Str("c");
    ASSERT_EQ(LoadBytes(file(Bytes().U32(3).Raw(b.Get()).Raw(a.Get()).Raw(c.Get()))), kSuccess) << log;
    XExtraAttribute& attribute = *Get("a").GetExtraAttribute("m");
    ASSERT_TRUE(attribute.RemoveInput(0));
    EXPECT_EQ(attribute.GetInputAttr(&model, 0), "c");
    EXPECT_EQ(SaveBytes(model), file(Bytes().U32(2).Raw(b.Get()).Raw(c.Get())).Get());
}

TEST_F(ExtraAttributes, TypedReadsConvertBetweenKinds) {
    ASSERT_EQ(
        LoadText("DISPLAY_LAYER holder\n{\nid 1\nnum_items 0\nEXTRA_ATTRIBUTES\n{\n"
                 "flag bool 1\ntint colour 1 2 3\none float -2.75\ntiny float2 0.00005 -0.00005\n"
                 "wide float4 1e30 0 0 4.5\nints vector<int2> 2 { 0 0 7 8 }\ntext string \"5\"\n}\n}\n"),
        kSuccess)
        << log;
    const XRgba untouched{9, 9, 9, 9};
    const struct {
        const char* name;
        std::uint32_t index;
        bool flag;
        XInt3 ints;
        XRgba colour;
        const char* text;
    } cases[] = {
        {"flag", 0, true, {0, 0, 0}, {0, 0, 0, 0}, ""},
        {"tint", 0, false, {1, 2, 3}, {1, 2, 3, 0}, ""},
        {"one", 5, true, {-2, 0, 0}, {-2.75f, -2.75f, -2.75f, -2.75f}, ""},
        {"tiny", 0, false, {0, 0, 0}, {0.00005f, -0.00005f, 0, 0}, ""},
        {"wide", 0, true, {2'147'483'647, 0, 0}, {1e30f, 0, 0, 4.5f}, ""},
        {"ints", 1, true, {7, 8, 0}, {7, 8, 0, 0}, ""},
        {"ints", 2, true, {9, 9, 9}, untouched, "untouched"},
        {"text", 0, false, {0, 0, 0}, {0, 0, 0, 0}, "5"},
    };
    for (const auto& row : cases) {
        const XExtraAttribute& attribute = *Get("holder").GetExtraAttribute(row.name);
        bool flag = true;
        XInt3 ints{9, 9, 9};
        XRgba colour = untouched;
        std::string text = "untouched";
        attribute.GetBool(row.index, flag);
        attribute.GetInt3(row.index, ints);
        attribute.GetColour(row.index, colour);
        attribute.GetString(row.index, text);
        EXPECT_EQ(std::tie(flag, ints, colour, text), std::tie(row.flag, row.ints, row.colour, row.text))
            << row.name << ' ' << row.index;
    }
}

}  // namespace
}  // namespace YRT
