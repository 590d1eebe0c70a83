#include <maya/MFnAttribute.h>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ImportAttributes : public ImportTest {
protected:
    using Extra = XExtraAttribute;

    /// Imports one transform, "a", with these lines in its block of extra attributes.
    MStatus ImportEntries(const std::string& entries) {
        return ImportText("BONE a\n{\nid 1\n" + FileText::BoneLines() + "EXTRA_ATTRIBUTES\n{\n" + entries +
                          "}\n}\n");
    }
    static bool Has(const std::string& node, const std::string& attribute) {
        return host::NodeNamed(node).FindAttribute(attribute) != nullptr;
    }
    static Extra& AddMessages(XBase& node, const std::string& name, std::uint32_t count) {
        Extra& messages = node.AddExtraAttribute(name, Extra::kMessageArray);
        messages.As<Extra::MessageArray>()->count = count;
        return messages;
    }
};

TEST_F(ImportAttributes, NumbersArriveAloneAndInArrays) {
    const struct {
        std::string kind, first, second, lastChild;
        MFn::Type type;
        std::vector<double> firstValue, secondValue;
    } cases[] = {
        {"bool", "1", "0", "", MFn::kNumericAttribute, {1}, {0}},
        {"float", "1.5", "-2.25", "", MFn::kNumericAttribute, {1.5}, {-2.25}},
        {"int", "16777217", "-3", "", MFn::kNumericAttribute, {16777217}, {-3}},
        {"colour", "0.25 0.5 1", "1 0 0.75", "B", MFn::kAttribute3Float, {0.25, 0.5, 1}, {1, 0, 0.75}},
        {"float2", "1.5 2.5", "3.5 4.5", "Y", MFn::kAttribute2Float, {1.5, 2.5}, {3.5, 4.5}},
        {"float3", "1.5 2 3", "4 5 6.5", "Z", MFn::kAttribute3Float, {1.5, 2, 3}, {4, 5, 6.5}},
        {"int2", "7 8", "9 -10", "Y", MFn::kAttribute2Int, {7, 8}, {9, -10}},
        {"int3", "1 2 3", "4 5 6", "Z", MFn::kAttribute3Int, {1, 2, 3}, {4, 5, 6}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        Mel("file -force -new");
        ASSERT_TRUE(ImportEntries("one " + row.kind + ' ' + row.first + "\nmany vector<" + row.kind +
                                  "> 2 { " + row.first + ' ' + row.second + " }\nnone vector<" + row.kind +
                                  "> 0 { }\n"));
        EXPECT_THAT(Complaints(), IsEmpty());
        EXPECT_EQ(MelFloats("getAttr a.one"), row.firstValue);
        EXPECT_EQ(MelInt("getAttr -size a.many"), 2);
        EXPECT_EQ(MelFloats("getAttr a.many[0]"), row.firstValue);
        EXPECT_EQ(MelFloats("getAttr a.many[1]"), row.secondValue);
        EXPECT_EQ(MelInt("getAttr -size a.none"), 0);
        for (const std::string name : {"one", "many"}) {
            const MObject attribute = GetPlug("a." + name).attribute();
            EXPECT_EQ(attribute.apiType(), row.type);
            EXPECT_TRUE(MFnAttribute(attribute).isKeyable());
            EXPECT_TRUE(Has("a", name + row.lastChild));
        }
    }
}

TEST_F(ImportAttributes, TextsMatricesAndMessagesArrive) {
    const std::string moved = "2 0 0 0 0 3 0 0 0 0 4 0 5 6 7 1";
    ASSERT_TRUE(
        ImportEntries("text string \"say \\\"hi\\\"\\n\"\ntexts vector<string> 2\n{\n\"\"\n\"b\"\n}\n"
                      "place matrix " +
                      moved + "\nplaces vector<matrix> 1 { " + moved +
                      " }\n"
                      "link message\nlinks vector<message> 100000\n"));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelString("getAttr a.text"), "say \"hi\"\n");
    EXPECT_EQ(MelInt("getAttr -size a.texts"), 2);
    EXPECT_EQ(MelString("getAttr a.texts[1]"), "b");
    for (const std::string plug : {"a.place", "a.places[0]"})
        EXPECT_THAT(MelFloats("getAttr " + plug),
                    ElementsAre(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1));
    EXPECT_EQ(GetPlug("a.link").attribute().apiType(), MFn::kMessageAttribute);
    EXPECT_EQ(MelInt("getAttr -size a.links"), 100000);
    EXPECT_THAT(shown.commands, Contains(HasSubstr(" 100000 ")));
    EXPECT_FALSE(GetPlug("a.text").isKeyable());
}

TEST_F(ImportAttributes, KindsOfFourNumbersAreCutOrPassedOver) {
    ASSERT_TRUE(
        ImportEntries("quad int4 1 2 3 4\nquads vector<int4> 1 { 1 2 3 4 }\n"
                      "planes vector<float4> 1 { 1 2 3 4 }\nodd quaternion\nplane float4 5 6 7 8\n"));
    // A kind that the format lacks is damage, which the library tells of; one that Maya lacks is not.
    EXPECT_THAT(Complaints(),
                ElementsAre(HasSubstr(
                    "found \"quaternion\": it keeps attribute \"odd\" without the rest of its line")));
    for (const char* name : {"quad", "quads", "planes", "odd"}) EXPECT_FALSE(Has("a", name)) << name;
    EXPECT_THAT(MelFloats("getAttr a.plane"), ElementsAre(5, 6, 7));
}

TEST_F(ImportAttributes, AnExistingAttributeIsSetByTheFirstOfItsName) {
    ASSERT_TRUE(ImportEntries("visibility bool 0\ntranslate float3 1 2 3\nsy int 4\nsy int 5\n"));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(host::NodeNamed("a").DynamicAttributes().All(), IsEmpty());
    EXPECT_EQ(MelInt("getAttr a.visibility"), 0);
    EXPECT_THAT(MelFloats("getAttr a.translate"), ElementsAre(1, 2, 3));
    EXPECT_EQ(MelFloat("getAttr a.scaleY"), 4);
}

TEST_F(ImportAttributes, TheFirstFailureEndsTheAttributesOfItsNodeOnly) {
    XBone& a = MakeBone("a");
    *a.AddExtraAttribute("early", Extra::kInt).As<std::int32_t>() = 3;
    a.AddExtraAttribute("visibility", Extra::kMatrix);
    a.AddExtraAttribute("late", Extra::kInt);
    Make<XIkChain>("chain").AddExtraAttribute("unbuilt", Extra::kBool);
    MakeBone("z").AddExtraAttribute("late", Extra::kInt);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(
        shown.warnings,
        ElementsAre("Failed to create attributes on node a: \"visibility\": the node's own attribute of "
                    "that name refuses its value (kFailure): The call failed",
                    "Failed to create attributes on node chain: \"unbuilt\": its node was not built "
                    "(kInvalidParameter): An argument is not valid"));
    EXPECT_THAT(shown.errors, SizeIs(2));
    EXPECT_EQ(MelInt("getAttr a.early"), 3);
    EXPECT_FALSE(Has("a", "late"));
    EXPECT_TRUE(Has("z", "late"));
}

TEST_F(ImportAttributes, ArraysReachTheirOwnNodeWhenNamesRepeat) {
    Mel("createNode transform -n a");
    XBone& a = MakeBone("a");
    for (XBone* bone : {&a, &MakeBone("|a|x", &a), &MakeBone("|b|x", &MakeBone("b"))}) {
        *bone->AddExtraAttribute("flags", Extra::kBoolArray).As<Extra::BoolArray>() = {0, 1};
        AddMessages(*bone, "links", 3);
    }
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    for (const std::string node : {"a1", "a1|x", "b|x"}) {
        EXPECT_EQ(MelInt("getAttr " + Quoted(node + ".flags[1]")), 1) << node;
        EXPECT_EQ(MelInt("getAttr -size " + Quoted(node + ".links")), 3) << node;
    }
}

TEST_F(ImportAttributes, HostileNamesRunNothing) {
    const std::string names[] = {"x\"; delete victim; //",
                                 "x\\\"; delete victim; \"",
                                 "`delete victim`",
                                 "x; delete victim",
                                 "x\ndelete victim",
                                 "*",
                                 ""};
    std::size_t count = 0;
    for (const std::string& name : names) {
        for (const Extra::Type type : {Extra::kBoolArray, Extra::kIntArray, Extra::kMessageArray}) {
            XBone& bone = MakeBone("n" + std::to_string(count++) + name);
            bone.AddExtraAttribute("harmless", type);
            bone.AddExtraAttribute(name, type);
        }
    }
    Mel("createNode transform -n victim");
    ASSERT_TRUE(ImportModel());
    EXPECT_EQ(MelInt("objExists victim"), 1);
    EXPECT_THAT(shown.warnings, SizeIs(count));
    EXPECT_THAT(MadeNodes("transform"), Contains(testing::Truly([](const std::string& node) {
                                            return Has(node, "harmless");
                                        })).Times(static_cast<int>(count)));
}

TEST_F(ImportAttributes, EveryConnectionIsMadeOnce) {
    XBone &a = MakeBone("a"), &b = MakeBone("b"), &z = MakeBone("z");
    Extra& gain = a.AddExtraAttribute("gain", Extra::kFloat);
    *gain.As<float>() = 2.5f;
    gain.AddOutput(b.GetID(), true, 0, "translate.translateX");
    gain.AddOutput(z.GetID(), true, 0, "gains[1]");
    gain.AddOutput(b.GetID(), true, 0, "scaleY");
    Extra& gains = z.AddExtraAttribute("gains", Extra::kFloatArray);
    *gains.As<XFloatArray>() = {7, 8};
    gains.SetInput(a.GetID(), 1, "gain");
    gains.AddOutput(a.GetID(), true, 0, "translateY");
    gains.AddOutput(a.GetID(), true, 0, "translateZ");
    Extra& links = AddMessages(b, "links", 3);
    links.SetInput(z.GetID(), 1, "message");
    links.SetInput(a.GetID(), 2, "message");
    b.AddExtraAttribute("target", Extra::kMessage).SetInput(a.GetID(), 0, "message");

    constexpr int kConnections = 8;
    host::FailCall("MDGModifier::connect", kConnections);
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    const std::pair<const char*, const char*> sources[] = {
        {"b.tx", "a.gain"},          {"z.gains[1]", "a.gain"},    {"b.sy", "a.gain"},
        {"a.ty", "z.gains[0]"},      {"a.tz", "z.gains[0]"},      {"b.links[0]", ""},
        {"b.links[1]", "z.message"}, {"b.links[2]", "a.message"}, {"b.target", "a.message"}};
    for (const auto& [plug, source] : sources) EXPECT_EQ(SourceName(plug), source) << plug;
    EXPECT_EQ(MelFloat("getAttr b.tx"), 2.5);
}

TEST_F(ImportAttributes, EveryKindIsConnectedWholeAndByElement) {
    const struct {
        std::string kind, value;
        bool hasArray = true;
    } kinds[] = {
        {"bool", "1"},
        {"colour", "0.25 0.5 1"},
        {"float", "1.5"},
        {"float2", "1 2"},
        {"float3", "1 2 3"},
        {"float4", "1 2 3 4", false},
        {"int", "7"},
        {"int2", "7 8"},
        {"int3", "1 2 3"},
        {"string", "\"t\""},
        {"matrix", "1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1"},
        {"message", ""},
    };
    // Both nodes have each kind alone, named "my" and the kind, and as an array of two. Of "a", the single
    // one drives that of "b", and element 1 of the array is driven by element 0 of "b"'s and drives element 1
    // of it.
    std::string values, connections;
    for (const auto& [kind, value, hasArray] : kinds) {
        const std::string single = "my" + kind, array = single + 's';
        values += single + ' ' + kind + ' ' + value + '\n';
        connections += "ATTR " + single + " 0 { input 0 output 1 2 " + single + " }\n";
        if (!hasArray) continue;
        const std::string elements = kind == "message" ? "" : "{\n" + value + '\n' + value + "\n}";
        values += array + " vector<" + kind + "> 2 " + elements + '\n';
        connections += "ATTR " + array + " 1 { input 2 " + array + "[0] output 1 2 " + array + "[1] }\n";
    }
    const auto bone = [&](const std::string& head, const std::string& more) {
        return "BONE " + head + '\n' + FileText::BoneLines() + "EXTRA_ATTRIBUTES\n{\n" + values + "}\n" +
               more + "}\n";
    };
    ASSERT_TRUE(
        ImportText(bone("a\n{\nid 1", "CONNECTIONS\n{\n" + connections + "}\n") + bone("b\n{\nid 2", "")));
    EXPECT_THAT(Complaints(), IsEmpty());

    for (const auto& [kind, value, hasArray] : kinds) {
        const std::string single = "my" + kind, array = single + "s[";
        EXPECT_EQ(SourceName("b." + single), "a." + single);
        if (!hasArray) continue;
        EXPECT_EQ(SourceName("a." + array + "1]"), "b." + array + "0]");
        EXPECT_EQ(SourceName("b." + array + "1]"), "a." + array + "1]");
    }
}

TEST_F(ImportAttributes, BadConnectionsAndCountsLeaveTheOthers) {
    constexpr XNodeId kNotInFile = 999;
    const XNodeId a = MakeBone("a").GetID();
    Extra& links = AddMessages(MakeBone("b"), "links", 0xFFFFFFFF);
    links.SetInput(kNotInFile, 0, "message");
    links.SetInput(Make<XIkChain>("unbuilt").GetID(), 1, "message");
    links.SetInput(a, 2, "missing");
    links.SetInput(a, 2'000'000'000, "message");
    links.SetInput(a, 0xFFFFFFFE, "message");

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, ElementsAre("Failed to create attributes on node b: \"links\": its value is "
                                            "refused (kFailure): The call failed"));
    EXPECT_THAT(MelInts("getAttr -multiIndices b.links"), ElementsAre(2'000'000'000));
    EXPECT_EQ(SourceName("b.links[2000000000]"), "a.message");
}

}  // namespace
}  // namespace YRT::Importer
