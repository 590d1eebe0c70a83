#include <maya/MPoint.h>

#include "Support/ExportTest.h"
#include "host/Nodes/Geometry.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace host::attr;

const host::NodeTypes kStudioTypes{
    {.name = "studioNote",
     .fn = MFn::kPluginDependNode,
     .attributes = {Bool("flag", "f", true), Float("size", "s", 2.5), String("text", "t", "a\"b\t\\\n\r"),
                    Color("tint", "c", {0.25, 0.5, 1}), Matrix("place", "p"), Message("owner", "o"),
                    Float("weights", "w").Array(), String("words", "wo").Array(),
                    Matrix("places", "ps").Array(), Message("owners", "os").Array(),
                    Compound("pairs", "pr", {Int("first", "fi", 3), Int("second", "se", 4)}).Array()}},
    {.name = "studioBulge",
     .fn = MFn::kPluginDeformerNode,
     .attributes = {Float("envelope", "en", 0.5), Float("out", "o")}},
    {.name = "studioBlob", .base = "shape", .fn = MFn::kPluginShape},
    {.name = "studioCage", .base = "shape", .fn = MFn::kPluginLocatorNode},
    {.name = "studioRig", .base = "transform", .fn = MFn::kPluginTransformNode},
    {.name = "studioToon", .fn = MFn::kPluginDependNode, .attributes = {Color("outColor", "oc", {0, 0, 0})}},
    {.name = "studioGlsl", .fn = MFn::kPluginDependNode, .attributes = {Color("outColor", "oc", {0, 0, 0})}},
};
// Kinds that the exporter knows only by their numbers: three viewport aids derived from the transform, and a
// kind that is never custom.
const host::NodeTypes kNumberedTypes{
    {.name = "studioAid148", .base = "transform", .fn = MFn::Type(148)},
    {.name = "studioAid205", .base = "transform", .fn = MFn::Type(205)},
    {.name = "studioAid230", .base = "transform", .fn = MFn::Type(230)},
    {.name = "studioMark192", .fn = MFn::Type(192)},
};
const host::GeometryRegistration kCagePoints({.shape = MFn::kPluginLocatorNode,
                                              .count = [](host::Node&) { return 2; },
                                              .point = [](host::Node&, int i) { return MPoint(i, 2, 3); }});

class DeclaredTypesTest : public ExportTest {
protected:
    /// What the chunk of "note" holds after its id when the type declares the attributes.
    std::string NoteTail(const std::string& attributes) {
        SetOptionsFile("NewNode{_type = 'studioNote', _header = 'NOTE', " + attributes + "}");
        const std::string chunk = Chunk(ExportAndLoad(), "NOTE note");
        return chunk.substr(chunk.find('\n', chunk.find("\tid ")) + 1);
    }

    static std::string Extras(const std::string& entries) {
        return "\tEXTRA_ATTRIBUTES\n\t{\n" + entries + "\t}\n";
    }
};

TEST_F(DeclaredTypesTest, EachKindOfDeclarationReachesTheModel) {
    Mel(R"(createNode studioNote -n note; createNode joint -n hip; createNode joint -n plain; polyCube -n cube;
           addAttr -ln mass -at "float" hip; connectAttr note.size hip.mass;)");
    SetOptionsFile(R"(
        [mel]addAttr -ln team -dt "string" cubeShape; setAttr -type "string" cubeShape.team "red";[/mel]
        NewNode{_type = "studioNote", _header = "NOTE", size = "float"}
        NewNode{_type = "studioBlob", _header = "UNUSED", _base = "shape"}
        InheritedNode{_type = "kJoint", _header = "RAGDOLL", mass = "float"}
        ExtendedNode{_type = "joint", visibility = "bool"}
        ExtendedNode{_type = "mesh", team = "string"})");

    for (const char* options : {"", "-yrt_version=3;"}) {
        const std::string text = ExportAndLoad(options);
        EXPECT_THAT(text,
                    HasSubstr("}\nINHERITED_NODE\n{\n\tbase_type JOINT\n\theader RAGDOLL\n}\n"
                              "NEW_NODE\n{\n\tbase_type none\n\ttype_name studioNote\n\theader NOTE\n}\n"));
        EXPECT_THAT(text, testing::AllOf(HasSubstr("\nRAGDOLL hip\n"), HasSubstr("\nJOINT plain\n"),
                                         Not(HasSubstr("UNUSED"))));
        const YRT::XExtraAttribute* mass = Get<YRT::XJoint>("hip").GetExtraAttribute("mass");
        ASSERT_TRUE(mass);
        EXPECT_EQ(*mass->As<float>(), 2.5f);
        EXPECT_EQ(mass->GetInputNode(&model, 0), &Get("note"));
        EXPECT_EQ(Get("note").GetExtraAttribute("size")->GetOutputAttr(&model, 0), "mass");
        EXPECT_FALSE(Get("hip").GetExtraAttribute("visibility"));
        EXPECT_TRUE(Get("plain").GetExtraAttribute("visibility"));
        EXPECT_EQ(*Get("cubeShape").GetExtraAttribute("team")->As<std::string>(), "red");
    }
    EXPECT_THAT(shown.warnings, ElementsAre());

    ExportAndLoad("-ascii=0;");
    EXPECT_TRUE(Get("hip").GetExtraAttribute("mass"));
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr(": 1 left out")));
}

TEST_F(DeclaredTypesTest, AnImportBringsBackNodesAttributesAndConnections) {
    Mel(R"(createNode studioNote -n note; createNode joint -n hip; createNode joint -n knee -p hip;
           createNode studioBlob -n blob -p hip; polyCube -n cube;
           setAttr note.flag 0; setAttr note.size 4.5; setAttr note.tint 1 0.75 0; setAttr note.pairs[1] 7 8;
           setAttr -type "string" note.text "say \"hi\""; setAttr note.weights[2] 6;
           setAttr -type "matrix" note.place 2 0 0 0 0 2 0 0 0 0 2 0 5 6 7 1;
           addAttr -ln mass -at "float" hip knee; addAttr -ln friends -at "message" -multi hip knee;
           addAttr -ln team -dt "string" cubeShape; setAttr -type "string" cubeShape.team "red";
           addAttr -ln load -at "float" cubeShape; connectAttr note.weights[2] cube.ty;)");
    const std::pair<std::string, std::string> connections[] = {{"note.size", "hip.mass"},
                                                               {"note.size", "knee.mass"},
                                                               {"note.weights[2]", "cubeShape.load"},
                                                               {"cubeShape.message", "note.owner"},
                                                               {"knee.message", "hip.friends[3]"},
                                                               {"blob.message", "note.owners[1]"}};
    for (const auto& [from, to] : connections) Mel("connectAttr " + from + ' ' + to);
    SetOptionsFile(R"(
        NewNode{_type = "studioNote", _header = "NOTE", flag = "bool", size = "float", tint = "colour",
                text = "string", place = "matrix", owner = "message", owners = "vector<message>",
                weights = "vector<float>", pairs = "vector<int2>"}
        NewNode{_type = "studioBlob", _header = "BLOB", _base = "shape"}
        ExtendedNode{_type = "joint", mass = "float", friends = "vector<message>"}
        ExtendedNode{_type = "mesh", team = "string", load = "float"})");
    Export();

    ImportIntoNewScene();

    EXPECT_EQ(MelString("nodeType \"hip|blob\""), "studioBlob");
    EXPECT_EQ(MelInt("getAttr note.flag"), 0);
    EXPECT_EQ(MelFloat("getAttr knee.mass"), 4.5);
    EXPECT_THAT(MelFloats("getAttr note.tint"), ElementsAre(1, 0.75, 0));
    EXPECT_THAT(MelInts("getAttr note.pairs[1]"), ElementsAre(7, 8));
    EXPECT_EQ(MelString("getAttr note.text"), "say \"hi\"");
    EXPECT_EQ(MelFloats("getAttr note.place")[13], 6);
    EXPECT_EQ(MelString("getAttr cubeShape.team"), "red");
    for (const auto& [from, to] : connections) EXPECT_EQ(MelInt("isConnected " + from + ' ' + to), 1) << to;
    // The file holds this channel as keys too, which come first and keep it.
    EXPECT_THAT(MelStrings("listConnections cube.ty"), ElementsAre("cube_translateY"));
    EXPECT_EQ(MelFloat("getAttr cube.ty"), 6);

    ExportAndLoad();
    EXPECT_EQ(Get("note").GetExtraAttribute("size")->GetNumOutputs(0), 2u);
    EXPECT_THAT(shown.warnings, ElementsAre());
    EXPECT_THAT(shown.errors, ElementsAre());
}

TEST_F(DeclaredTypesTest, SpellsEachTypeOfValue) {
    Mel(R"(createNode studioNote -n note; setAttr note.weights[1] 4; setAttr note.weights[3] 5;
           setAttr -type "string" note.words[1] "b"; setAttr note.pairs[1].first 7;
           setAttr -type "matrix" note.places[1] 2 0 0 0 0 2 0 0 0 0 2 0 5 6 7 1;)");
    const std::string identity = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n";
    const struct {
        std::string name, type, value;
    } cases[] = {
        {"flag", "bool", "1\n"},
        {"size", "float", "2.5\n"},
        {"text", "string", "\"a\\\"b\\t\\\\\\n\r\"\n"},
        {"tint", "colour", "0.25 0.5 1\n"},
        {"tint", "float2", "0.25 0.5\n"},
        {"place", "matrix", identity},
        {"owner", "message", "\n"},
        {"weights", "vector<float>", "4\n\t\t{\n\t\t\t0\n\t\t\t4\n\t\t\t0\n\t\t\t5\n\t\t}\n"},
        {"words", "vector<string>", "2\n\t\t{\n\t\t\t\"\"\n\t\t\t\"b\"\n\t\t}\n"},
        {"pairs", "vector<int2>", "2\n\t\t{\n\t\t\t0 0\n\t\t\t7 4\n\t\t}\n"},
        {"places", "vector<matrix>",
         "2\n\t\t{\n\t\t\t" + identity + "\t\t\t2 0 0 0 0 2 0 0 0 0 2 0 5 6 7 1\n\t\t}\n"},
        {"owners", "vector<bool>", "0\n\t\t{\n\t\t}\n"},
        {"owners", "vector<message>", "0\n"},
    };
    for (const auto& [name, type, value] : cases) {
        EXPECT_EQ(NoteTail(name + " = '" + type + "'"),
                  Extras("\t\t" + name + ' ' + type + ' ' + value) + "}\n");
        EXPECT_TRUE(Get("note").GetExtraAttribute(name)) << name;
    }
    EXPECT_EQ(GetPlug("note.weights").numElements(), 2u);
    EXPECT_THAT(shown.errors, ElementsAre());
}

TEST_F(DeclaredTypesTest, LeavesOutWhatCannotBeRead) {
    Mel("createNode studioNote -n note; setAttr note.pairs[0].first 7;");
    EXPECT_EQ(
        NoteTail(
            "missing = 'int', size = 'float3', tint = 'vector<int>', pairs = 'vector<int3>', flag = 'bool'"),
        Extras("\t\tflag bool 1\n") + "}\n");
    EXPECT_EQ(shown.errors.size(), 4u);
    EXPECT_EQ(NoteTail(""), "}\n");
}

TEST_F(DeclaredTypesTest, ListsConnectionsToExportedNodesByLogicalIndex) {
    Mel("createNode studioNote -n note; createNode transform -n a; createNode blinn -n unused;"
        "connectAttr a.message note.owners[5]; connectAttr unused.message note.owners[2];"
        "connectAttr note.size a.tx; connectAttr note.size unused.eccentricity;");
    std::string tail = NoteTail("owners = 'vector<message>'");
    EXPECT_EQ(tail, Extras("\t\towners vector<message> 6\n") +
                        "\tCONNECTIONS\n\t{\n\t\tATTR owners 5\n\t\t{\n\t\t\tinput " + IdOf("a") +
                        " message\n\t\t\toutput 0\n\t\t}\n\t}\n}\n");
    tail = NoteTail("size = 'float'");
    EXPECT_THAT(
        tail, HasSubstr("\t\t\tinput 0 \n\t\t\toutput 1\n\t\t\t\t" + IdOf("a") + " translate.translateX\n"));
}

TEST_F(DeclaredTypesTest, ACustomDeformerGetsTheLinesOfItsDataFunction) {
    Mel(R"(polyCube -n cube; createNode studioBulge -n bulge;
           addAttr -ln bulged -at "float" cubeShape; connectAttr bulge.out cubeShape.bulged;)");
    SetOptionsFile(R"([mel]
        global proc string bulgeData(string $type, string $node) { return "\t" + $type + " " + getDataID($node); }
        [/mel]NewNode{_type = "studioBulge", _header = "BULGE", _base = "deformer", _data_func = "bulgeData"})");
    for (const auto& [options, envelope] :
         {std::pair{"", "\tenvelope_weight 0.5\n"}, {"-yrt_version=3;", ""}}) {
        const std::string text = ExportAndLoad(options);
        EXPECT_EQ(Chunk(text, "BULGE bulge"), "BULGE bulge\n{\n\tid " + IdOf("bulge") + "\n\taffected 1  " +
                                                  IdOf("cubeShape") + '\n' + envelope + "\tstudioBulge " +
                                                  IdOf("bulge") + "\n}\n");
        EXPECT_TRUE(Get("bulge").HasFn(YRT::XFn::kDeformer));
    }
}

TEST_F(DeclaredTypesTest, NewNodesOfEveryBaseLoadAsTextAndLeaveTheRestOfABinaryFileWhole) {
    Mel(R"(createNode studioRig -n rig; polyCube -n cube; parent cube rig; polyCube -n other;
           createNode studioCage -n cage -p other; createNode locator -n mark -p other;
           createNode studioToon -n toon; sets -renderable 1 -nss 1 -empty -n toonSG; sets -fe toonSG cubeShape;
           connectAttr toon.outColor toonSG.surfaceShader;
           createNode studioGlsl -n glsl; connectAttr glsl.outColor lambert1.hardwareShader;
           createNode studioBulge -n bulge; addAttr -ln bulged -at "float" cubeShape;
           connectAttr bulge.out cubeShape.bulged; createNode studioNote -n note;
           sets -n all rig cage cube;
           playbackOptions -min 1 -max 2; setKeyframe -t 1 -v 1 rig.tx; setKeyframe -t 2 -v 2 rig.tx;
           setKeyframe -t 1 -v 1 cube.tx; setKeyframe -t 2 -v 2 cube.tx;)");
    std::string declarations =
        "NewNode{_type = 'studioNote', _header = 'NOTE', _base = 'anim', text = 'string'}";
    const std::pair<std::string, std::string> types[] = {{"Rig", "transform"},
                                                         {"Cage", "shape"},
                                                         {"Toon", "material"},
                                                         {"Glsl", "shader"},
                                                         {"Bulge", "deformer"}};
    for (const auto& [type, base] : types) {
        declarations += "NewNode{_type = 'studio" + type + "', _header = '" + type + "', _base = '" + base +
                        "', _anim = true, message = 'message'}";
    }
    SetOptionsFile(declarations);

    for (const std::string options : {"-yrt_version=3;", "-animTakeOptions=3;", "-yrt_new_anims=1;"}) {
        SCOPED_TRACE(options);
        const std::string text = ExportAndLoad(options + "-scaling_factor=2;");
        EXPECT_THAT(Chunk(text, "Cage cage"), HasSubstr("\tpoints 2\n\t\t0 2 3\n\t\t1 2 3\n"));
        EXPECT_EQ(Get<YRT::XBone>("cube").GetParent(), &Get("rig"));
        for (const char* name : {"rig", "cage", "toon", "glsl", "bulge"})
            EXPECT_TRUE(Get(name).GetExtraAttribute("message")) << name;
        EXPECT_THAT(log, Not(HasSubstr("Error")));

        ExportAndLoad(options + "-ascii=0;");
        // The reader skips the chunks of the five declared nodes that the binary form held, and says so.
        EXPECT_THAT(log, Not(HasSubstr("Error")));
        std::size_t skipped = 0;
        for (std::size_t at = 0;
             (at = log.find("Warning : Skipped the chunk of type", at)) != std::string::npos; ++at)
            ++skipped;
        EXPECT_EQ(skipped, 5u) << log;
        for (const char* name : {"cube", "cubeShape", "mark", "lambert1", "all"})
            EXPECT_TRUE(model.FindNode(name)) << name;
        EXPECT_THAT(std::exchange(shown.warnings, {}), ElementsAre(HasSubstr("left out")));
    }
    EXPECT_THAT(Export("-shaders=0;"), Not(HasSubstr("Glsl glsl")));
    EXPECT_THAT(shown.errors, ElementsAre());
}

TEST_F(DeclaredTypesTest, BracesInTheStringsOfChunksThatReadersSkipMeanNothing) {
    Mel("createNode transform -n a; createNode studioNote -n note;");
    SetOptionsFile("NewNode{_type = 'studioNote', _header = 'NOTE', _base = 'anim', text = 'string'}");
    for (const char* text : {"if (a) { b", "\" } } ANIM_CURVE_LIST \\"}) {
        SCOPED_TRACE(text);
        Mel("setAttr -type \"string\" note.text " + Quoted(text));
        ExportAndLoad();
        EXPECT_EQ(log, "");
        EXPECT_EQ(YRT::XModel().Load(ScenePath(), false), YRT::kSuccess);
    }
}

TEST_F(DeclaredTypesTest, NodesThatWereAddedByHandAreDeclaredAndNumbered) {
    Mel("createNode transform -n holder; createNode studioBlob -n blob -p holder; createNode studioNote -n "
        "note; select blob;");
    SetOptionsFile(
        "NewNode{_type = 'studioNote', _header = 'NOTE'} NewNode{_type = 'kPluginShape', _header = 'BLOB', "
        "_base = 'shape'}");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_EQ(Chunk(SceneText(), "BLOB blob"),
              "BLOB blob\n{\n\tid 1\n\tpoints 0\n\tdeformer_queue 0\n\tintermediate_object 0\n}\n");
    EXPECT_EQ(IdOf("note"), "3");
    EXPECT_EQ(log, "");
}

TEST_F(DeclaredTypesTest, KindsKnownByTheirNumbersAreNeverDeclaredNodesAndViewportAidsNoBones) {
    std::string declarations;
    for (const std::string number : {"148", "205", "230", "192"}) {
        const std::string type = number == "192" ? "studioMark192" : "studioAid" + number;
        Mel("createNode " + type + " -n n" + number);
        declarations += "NewNode{_type = '" + type + "', _header = 'KIND" + number + "'}";
    }
    Mel("createNode transform -n plain");
    SetOptionsFile(declarations);
    ExportAndLoad();
    for (const char* name : {"n148", "n205", "n230", "n192"}) EXPECT_FALSE(model.FindNode(name)) << name;
    EXPECT_TRUE(model.FindNode("plain"));
}

TEST_F(DeclaredTypesTest, ASecondChunkOfANodeHasItsOwnNameAndId) {
    Mel("createNode joint -n hip");
    SetOptionsFile("NewNode{_type = 'joint', _header = 'TAG'}");
    EXPECT_THAT(ExportAndLoad(), HasSubstr("\nTAG hip1\n"));
    EXPECT_NE(Get<YRT::XJoint>("hip").GetID(), Get("hip1").GetID());
}

TEST_F(DeclaredTypesTest, TheBaseTypeIsTheChunkThatIsWritten) {
    Mel("polyCube -n cube");
    std::string declarations = "InheritedNode{_type = 'mesh', _header = 'PROP'}";
    for (const std::string type : {"renderBox", "renderCone", "renderSphere", "skinCluster", "studioNote"})
        declarations += "InheritedNode{_type = '" + type + "', _header = 'MY_" + type + "'}";
    SetOptionsFile(declarations);
    for (const auto& [options, base] :
         {std::pair{"", "POLYGON_MESH"}, {"-yrt_new_mesh=0;", "MESH"}, {"-yrt_version=3;", "MESH"}}) {
        const std::string text = ExportAndLoad(options);
        EXPECT_THAT(text, HasSubstr("\nPROP cubeShape\n"));
        EXPECT_STREQ(YRT::GetChunkName(Get("cubeShape").GetApiType()), base);
        EXPECT_EQ(model.GetNumInheritedNodes(), 5u);
    }
}

TEST_F(DeclaredTypesTest, AHeaderThatCannotBeUsedGivesAWarningAndAFileThatLoads) {
    Mel("createNode joint -n hip; createNode studioNote -n note;");
    for (const std::string header :
         {"", "_header = 'A B',", "_header = 'TAKEN',", "_header = 'INFO',", "_header = 'LOCATOR',"}) {
        shown.warnings.clear();
        SetOptionsFile("InheritedNode{_type = 'mesh', _header = 'TAKEN'} NewNode{" + header +
                       "_type = 'studioNote'}" + "InheritedNode{" + header +
                       "_type = 'joint', visibility = 'bool'}");
        EXPECT_THAT(ExportAndLoad(), HasSubstr("\nJOINT hip\n")) << header;
        EXPECT_TRUE(Get("hip").GetExtraAttribute("visibility"));
        EXPECT_FALSE(model.FindNode("note"));
        EXPECT_EQ(shown.warnings.size(), 2u) << header;
    }

    Mel("createNode studioBlob -n blob");
    SetOptionsFile(
        "InheritedNode{_type = 'joint', _header = 'BONE'} NewNode{_type = 'studioBlob', _header = 'LOCATOR', "
        "_base = 'shape'}");
    for (const char* options : {"", "-ascii=0;"}) {
        shown.warnings.clear();
        EXPECT_THAT(ExportAndLoad(options), Not(HasSubstr("LOCATOR")));
        EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("InheritedNode"), HasSubstr("\"LOCATOR\"")));
        YRT::XNodeList locators;
        EXPECT_FALSE(model.List(locators, YRT::XFn::kLocator)) << options;
    }
}

TEST_F(DeclaredTypesTest, ALuaErrorIsShownAndKeepsTheDeclarationsBeforeIt) {
    const std::pair<std::string, const char*> cases[] = {
        {"NewNode({}, 1)", "[ERROR] Incorrect arguments for NewNode"},
        {"ExtendedNode('mesh')", "[ERROR] Incorrect arguments for ExtendedNode"},
        {"NewNode{'float'}", "[ERROR] table parse error"},
        {"InheritedNode{[true] = 'float'}", "[ERROR] table parse error"},
        {"NewNode{_type = {}}", "[ERROR] Incorrect data type for NewNode, type param"},
        {"InheritedNode{_anim = 1}", "[ERROR] Incorrect data type for InheritedNode, anim param"},
        {"NewNode{_base = 'light'}", "[ERROR] Incorrect argument for NewNode, base param"},
        {"NewNode{a = true}", "[ERROR] Incorrect data type for NewNode"},
        {"NewNode{a = 'Float'}", "[ERROR] Unsupported/incorrect data type for attribute"},
        {"InheritedNode{_base = 'shape'}", "[ERROR] Unsupported/incorrect data type for attribute"},
        {"ExtendedNode{_header = 'A'}", "[ERROR] Incorrect data type for ExtendedNode, type param"},
        {"os.exit()", "(a nil value)"},
    };
    for (const auto& [lua, message] : cases) {
        shown.warnings.clear();
        SetOptionsFile("InheritedNode{_type = 'mesh', _header = 'A'}\n" + lua +
                       "\nInheritedNode{_type = 'joint', _header = 'B'}");
        ExportAndLoad();
        EXPECT_EQ(model.GetNumInheritedNodes(), 1u) << lua;
        EXPECT_THAT(shown.warnings,
                    ElementsAre(testing::AllOf(HasSubstr("yrtOptions.lua:2:"), testing::EndsWith(message))))
            << lua;
    }
}

}  // namespace
