#include <maya/MAnimControl.h>
#include <maya/MCommandResult.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <numbers>

#include "Support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using MelCommands = HostTest;

TEST_F(MelCommands, RefuseWhatMayaRefuses) {
    Mel("createNode transform -n a; createNode transform -n b; createNode transform -n x -p a;"
        "createNode transform -n x -p b; connectAttr a.tx b.tx; select -cl");
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"file -query -force -new", "Flag -force cannot be queried"},
        {"select -clear a", "not both"},
        {"select \"z*\"", "No object matches name: z*"},
        {"createNode teapot", "teapot"},
        {"createNode transform -colour red", "Invalid flag: -colour"},
        {"createNode transform -n", "-name lacks a value"},
        {"createNode transform -n -p a", "-name lacks a value"},
        {"createNode transform -n c -name d", "more than once"},
        {"createNode", "Expected 1 argument(s), found 0"},
        {"ls -type teapot", "Unknown object type"},
        {"select x", "More than one object matches name: x"},
        {"select nobody", "No object matches name: nobody"},
        {"delete", "No object is named or selected"},
        {"getAttr a.nothing", "nothing"},
        {"setAttr a.tx inf", "Expected a number"},
        {"setAttr a.t 1 2", "Expected 3 value(s), found 2"},
        {"setAttr b.t 1 2 3", "is connected"},
        {"setAttr a.tx -type \"string\" one", "translateX"},
        {"setAttr -size 2 a.tx", "not an array"},
        {"connectAttr a.ty b.tx", "translateX"},
        {"addAttr -ln tx a", "tx"},
        {"addAttr -ln child -p nobody a", "nobody"},
        {"parent a a|x", "parent: "},
        {"setKeyframe -at tx b", "already has an incoming connection"},
        {"setKeyframe -at tx -t soon a", "Expected a time"},
        {"setKeyframe -at message -v 1 a", "cannot be keyed"},
        {"currentUnit -t fortnight", "Expected one of hour, min"},
        {"setState weather 0", "weather"},
        {"rename a \"\"", "empty name"},
        {"file -new", "unsaved changes"},
        {"file -exportAll -type Unknown out", "Invalid file type"},
        {"loadPlugin nothing", "not found"},
    };
    const std::vector<std::string> before = MelStrings("ls -long");
    for (const auto& [script, error] : cases) EXPECT_THAT(MelError(script), HasSubstr(error)) << script;
    EXPECT_EQ(MelStrings("ls -long"), before);
    EXPECT_THAT(MelFloats("getAttr b.t"), ElementsAre(0, 0, 0));
}

TEST_F(MelCommands, QueriesAnswerWhereMayaDoesAndRefuseAFlagByName) {
    Mel("select -cl; joint -n hip -p 1 2 3 -o 0 90 0; joint -n knee -p 4 2 3; polyCube -n box -w 2 -sz 3;"
        "createNode transform -n target; pointConstraint -w 0.5 -o 1 2 3 target box;"
        "ikHandle -n leg -sj hip -ee knee; skinCluster -n skin -mi 3 hip box; polyPlane; currentUnit -linear "
        "mm");
    const struct {
        const char* query;
        std::vector<double> answer;
    } numbers[] = {
        // The knee is 3 along world x from the hip, whose orient turns its z onto world x.
        {"joint -q -p knee", {40, 20, 30}},
        {"joint -q -r -p knee", {0, 0, 30}},
        {"joint -q -o hip", {0, 90, 0}},
        {"polyCube -q -w box", {20}},
        {"polyCube -q -sz polyCube1", {3}},
        {"polyCube -q -ax box", {0, 1, 0}},
        {"polyCube -q -ch box", {1}},
        {"pointConstraint -q -w target box", {0.5}},
        {"pointConstraint -q -o box", {10, 20, 30}},  // Set in centimetres.
        {"skinCluster -q -mi skin", {3}},
    };
    for (const auto& [query, answer] : numbers) EXPECT_THAT(MelFloats(query), FloatsNear(answer)) << query;
    const struct {
        const char* query;
        std::vector<std::string> answer;
    } names[] = {
        {"joint -q -n hip", {"hip"}},
        {"ikHandle -q -sj leg", {"hip"}},
        {"ikHandle -q -sol leg", {"ikRPsolver"}},  // the default
        {"skinCluster -q -g skin", {"boxShape"}},
        {"skinCluster -q -inf skin", {"hip", "knee"}},
    };
    for (const auto& [query, answer] : names) EXPECT_EQ(MelStrings(query), answer) << query;
    EXPECT_EQ(MelString("pointConstraint -q -n box"), "box_pointConstraint1");

    const struct {
        const char* query;
        const char* error;
    } refusals[] = {
        {"polyCube -q -n box", "Flag -name cannot be queried"},
        {"skinCluster -q -tsb skin", "Flag -toSelectedBones cannot be queried"},
        {"pointConstraint -q -e box", "Flag -edit cannot be queried"},
        {"joint -q hip", "Expected a flag to query"},
        {"joint -q -p -o hip", "Expected one flag to query"},
        {"polyCube -q -w target", "Expected a mesh"},
        {"polyCube -q -w polyPlane1", "Expected a polyCube node or a mesh made by one"},
        {"connectAttr -q box.tx target.tx", "Invalid flag: -q"},
    };
    for (const auto& [query, error] : refusals) EXPECT_THAT(MelError(query), HasSubstr(error)) << query;
}

TEST_F(MelCommands, QueriesGiveBackWhatTheFlagsSet) {
    Mel("createNode transform -n a; addAttr -ln spread -sn spr -at double3 a; addAttr -ln spreadX -p spread "
        "a;"
        "addAttr -ln spreadY -p spread a; addAttr -ln spreadZ -p spread a; addAttr -ln gain -at doubleLinear "
        "-dv 2 -k 1 a; addAttr -ln notes -dt \"string\" -m a;"
        "setKeyframe -t 1 -v 0 a.tx; setKeyframe -t 2 -v 1 a.tx; setInfinity -pri cycle -poi oscillate a.tx;"
        "emitter -n jet -type direction -r 25 -pos 1 2 3; setDrivenKeyframe -cd a.tx -v 1 a.ty;"
        "currentUnit -linear mm");
    const struct {
        const char* query;
        std::vector<std::string> answer;
    } cases[] = {
        {"addAttr -q -at a.spread", {"double3"}},
        {"addAttr -q -sn a.spread", {"spr"}},
        {"addAttr -q -nc a.spread", {"3"}},
        {"addAttr -q -p a.spreadY", {"spread"}},
        {"addAttr -q -at a.gain", {"doubleLinear"}},
        {"addAttr -q -dv a.gain", {"20"}},
        {"addAttr -q -k a.gain", {"1"}},
        {"addAttr -q -dt a.notes", {"string"}},
        {"addAttr -q -m a.notes", {"1"}},
        {"setInfinity -q -pri a.tx", {"cycle"}},
        {"setInfinity -q -poi a.tx", {"oscillate"}},
        {"emitter -q -type jet", {"direction"}},
        {"emitter -q -r jet", {"25"}},
        {"emitter -q -pos jet", {"10", "20", "30"}},
        {"setDrivenKeyframe -q -cd a.ty", {"a.translateX"}},
        {"setDrivenKeyframe -q -cd a.tx", {}},
    };
    for (const auto& [query, answer] : cases) EXPECT_EQ(MelStrings(query), answer) << query;
    EXPECT_THAT(MelError("setInfinity -q -pri -poi a.tx"), HasSubstr("Expected one flag to query"));
}

TEST_F(MelCommands, AttributesAreSetAndReadInUiUnits) {
    Mel("createNode transform -n a; currentUnit -linear m; setAttr a.translate 1 -2 3e-2; setAttr a.rz 90");
    EXPECT_DOUBLE_EQ(GetPlug("a.ty").asDouble(), -200);
    EXPECT_DOUBLE_EQ(GetPlug("a.rz").asDouble(), std::numbers::pi / 2);
    EXPECT_THAT(MelFloats("getAttr a.t"), FloatsNear({1, -2, 0.03}));
    EXPECT_THAT(MelFloats("getAttr a.worldMatrix"),
                FloatsNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 100, -200, 3, 1}));
    EXPECT_EQ(Mel("getAttr a.visibility").GetType(), host::mel::Type::kInt);
}

TEST_F(MelCommands, DynamicAttributesHoldTheirValues) {
    Mel("createNode transform -n a; addAttr -ln note -dt \"string\"; addAttr -ln counts -sn cn -at long -m "
        "-dv 7 a;"
        "addAttr -ln pair -at double2 a; addAttr -ln pairU -p pair a;");
    EXPECT_EQ(MelInt("objExists a.pair"), 0);
    Mel("addAttr -ln pairV -p pair -dv 2 a; setAttr a.note -type \"string\" \"-x; y\"; setAttr a.cn -s 2; "
        "setAttr a.cn[5] 1");
    EXPECT_THAT(MelFloats("getAttr a.pair"), ElementsAre(0, 2));
    EXPECT_EQ(MelString("getAttr a.note"), "-x; y");
    // The size is only a hint: the one element set is the only one that exists.
    EXPECT_THAT(MelInts("getAttr -multiIndices a.counts"), ElementsAre(5));
    EXPECT_THAT(MelInts("getAttr a.counts"), ElementsAre(1));
}

TEST_F(MelCommands, ConnectionsAreListedByDirectionPlugAndType) {
    Mel("createNode transform -n a; createNode joint -n b; createNode transform -n c;"
        "connectAttr c.tx b.ty; connectAttr -f a.tx b.ty; connectAttr b.rx c.rx;"
        "addAttr -ln list -at message -m a; connectAttr -na b.msg a.list; connectAttr -na c.msg a.list");
    EXPECT_THAT(MelStrings("listConnections -d 0 -p 1 -c 1 b"), ElementsAre("b.translateY", "a.translateX"));
    EXPECT_THAT(MelStrings("listConnections b.rotate"), ElementsAre("c"));
    EXPECT_THAT(MelStrings("listConnections -type joint a.list"), ElementsAre("b"));
    EXPECT_EQ(MelInt("isConnected c.msg a.list[1]"), 1);
    EXPECT_THAT(MelStrings("disconnectAttr a.tx b.ty; listConnections b.t"), IsEmpty());
}

TEST_F(MelCommands, ConnectingTwiceWarnsAndKeepsTheConnection) {
    Mel("createNode transform -n a; createNode transform -n b; connectAttr a.tx b.tx; connectAttr a.tx b.tx;"
        "connectAttr -f a.tx b.tx");
    EXPECT_THAT(shown.warnings,
                ElementsAre(HasSubstr("'a.translateX' is already connected to 'b.translateX'"),
                            HasSubstr("already")));
    EXPECT_THAT(MelStrings("listConnections -p 1 b.tx"), ElementsAre("a.translateX"));
    EXPECT_THAT(MelError("connectAttr a.ty b.tx"), HasSubstr("already has an incoming connection"));
}

TEST_F(MelCommands, NodesAreFoundSelectedRenamedAndDeleted) {
    Mel("createNode transform -n root; createNode joint -n hip -p root; createNode joint -n knee -p hip");
    EXPECT_THAT(MelStrings("ls -long -type joint"), ElementsAre("|root|hip", "|root|hip|knee"));
    EXPECT_THAT(MelStrings("listRelatives -allDescendents root"), ElementsAre("knee", "hip"));
    EXPECT_THAT(MelStrings("listRelatives -parent root knee"), ElementsAre("hip"));
    EXPECT_THAT(MelStrings("select -r `ls -type joint`; select -tgl root hip; ls -sl"),
                ElementsAre("knee", "root"));
    EXPECT_EQ(MelString("rename knee \"2 shin\"; nodeType `ls \"*shin\"`"), "joint");
    EXPECT_THAT(MelStrings("delete hip \"_2_shin\"; ls -sl"), ElementsAre("root"));
}

TEST_F(MelCommands, PatternsAndComponentsAreSelected) {
    Mel("polyCube -n boxA; polyCube -n boxB; polyCube -n other");
    EXPECT_THAT(MelStrings("select \"box?\"; ls -sl"), ElementsAre("boxA", "boxB"));
    EXPECT_THAT(MelStrings("select boxA.f[1:2] boxA.vtx[0]; select `ls -sl`; ls -sl"),
                ElementsAre("boxAShape.f[1:2]", "boxAShape.vtx[0]"));
    EXPECT_THAT(MelStrings("delete \"box*\"; ls -type mesh"), ElementsAre("otherShape"));
}

TEST_F(MelCommands, ParentKeepsThePlaceInTheWorldUnlessRelative) {
    Mel("createNode transform -n p; setAttr p.t 1 2 3; setAttr p.r 0 0 90; setAttr p.s 2 3 4;"
        "createNode transform -n c; setAttr c.r 10 20 30; setAttr c.ro 4; setAttr c.ra 5 0 15; setAttr c.rp "
        "1 1 0");
    const std::vector<double> place = MelFloats("getAttr c.wm");
    EXPECT_THAT(MelFloats("parent c p; getAttr p|c.wm"), FloatsNear(place));
    const std::vector<double> local = MelFloats("getAttr c.matrix");
    EXPECT_THAT(MelFloats("parent -world -relative c; getAttr |c.wm"), FloatsNear(local));
}

TEST_F(MelCommands, OnlyTheJointToolsConnectAJointToTheScaleOfItsParent) {
    EXPECT_EQ(MelInt("select -cl; joint -n ja; joint -n jb -p 1 0 0; isConnected ja.s jb.is"), 1);
    Mel("createNode joint -n free -p ja; setAttr ja.s 2 2 2");
    EXPECT_THAT(MelFloats("getAttr free.is"), ElementsAre(1, 1, 1));
    EXPECT_THAT(MelFloats("getAttr jb.is"), ElementsAre(2, 2, 2));

    // Kept in place at (4, 0, 0): the parent's scale still reaches the translation.
    Mel("createNode joint -n loose; setAttr loose.tx 4; parent loose ja");
    EXPECT_EQ(MelInt("isConnected ja.s loose.is"), 1);
    EXPECT_THAT(MelFloats("getAttr loose.t"), FloatsNear({2, 0, 0}));
    Mel("parent loose free");
    EXPECT_EQ(MelInt("isConnected ja.s loose.is"), 0);
    EXPECT_EQ(MelInt("isConnected free.s loose.is"), 1);
    Mel("createNode transform -n group; parent loose group");
    EXPECT_THAT(MelStrings("listConnections loose.is"), IsEmpty());
    EXPECT_THAT(MelFloats("getAttr loose.is"), ElementsAre(1, 1, 1));

    // A connection that the joint tools did not make is left alone.
    Mel("createNode transform -n driver; setAttr driver.s 3 3 3; connectAttr driver.s free.is; parent free "
        "jb");
    EXPECT_EQ(MelInt("isConnected driver.s free.is"), 1);
}

// The first two chains and their pole vectors are those of scenes that Maya saved, the joints as drawn. Their
// pole vectors lie in the chain's plane, square to the line from the start joint to the end joint, two long.
TEST_F(MelCommands, ANewRotatePlaneHandleHasItsPoleVectorInThePlaneOfItsChain) {
    const struct {
        const char* chain;
        const char* end;
        const char* solver;
        std::vector<double> poleVector;
    } cases[] = {
        {"setAttr a.t 0 0 12.743850149784247; setAttr a.jo 0 180 66.947151751143664; setAttr b.t 4 0 0; "
         "setAttr b.jo 0 0 -38.209429524980486; setAttr c.t 3 0 0; setAttr c.jo 0 0 74.391544044624695;",
         "c",
         "ikRPsolver",
         {-1.9860097394251044, 0.236146807957752, -1.8705863251122669e-008}},
        {"setAttr a.t 0 2.8142035007476807 0; setAttr a.jo 180 49.008967702053859 90; "
         "setAttr b.t 15.244422176200359 0 0; setAttr b.jo 0 80.679004824723293 -179.99999999999991; "
         "setAttr c.t 16.505187493804385 0 0; setAttr c.jo -0.31173867724288062 -78.161698636954 "
         "0.3051082680478393;",
         "c",
         "ikRPsolver",
         {3.4420227951282542e-08, 0.11612655364329749, -1.9966258095945106}},
        {"setAttr b.t 1 1 0; setAttr c.t 1 -1 0; setAttr d.t 5 0 0;", "d", "ikRPsolver", {0, 2, 0}},
        {"setAttr b.t 1 0 0; setAttr c.t 2 0 0;", "c", "ikRPsolver", {0, 0, 1}},
        {"setAttr b.t 1 1 0; setAttr c.t 1 -1 0;", "c", "ikSCsolver", {0, 0, 1}},
    };
    for (const auto& [chain, end, solver, poleVector] : cases) {
        Mel("file -new -force; createNode joint -n a; createNode joint -n b -p a; createNode joint -n c -p "
            "b; "
            "createNode joint -n d -p c;");
        Mel(chain);
        Mel(std::string("ikHandle -n leg -sj a -ee ") + end + " -sol " + solver);
        EXPECT_THAT(MelFloats("getAttr leg.pv"), FloatsNear(poleVector, 1e-7)) << chain;
    }
}

TEST_F(MelCommands, GoToBindPoseMovesBoundJointsParentsFirst) {
    Mel("createNode joint -n hip; createNode joint -n knee -p hip; createNode joint -n free -p knee;"
        "setAttr hip.s 2 2 2; setAttr hip.rz 30; setAttr knee.jo 0 45 0; setAttr knee.t 3 0 0; setAttr "
        "knee.rx 20;"
        "for ($j in {\"hip\", \"knee\"}) setAttr ($j + \".bindPose\") -type \"matrix\" `getAttr ($j + "
        "\".wm\")`;"
        "setAttr hip.s 1 5 1; setAttr hip.r 9 9 9; setAttr knee.t 0 1 0; setAttr knee.rx -50; setAttr "
        "free.ty 4;"
        "select knee hip; gotoBindPose");
    EXPECT_THAT(MelFloats("getAttr hip.r"), FloatsNear({0, 0, 30}));
    EXPECT_THAT(MelFloats("getAttr knee.r"), FloatsNear({20, 0, 0}));
    EXPECT_THAT(MelFloats("getAttr knee.t"), FloatsNear({3, 0, 0}));
    EXPECT_THAT(MelFloats("getAttr knee.s"), FloatsNear({1, 1, 1}));
    EXPECT_EQ(MelFloat("getAttr free.ty"), 4);
}

TEST_F(MelCommands, ALockedAttributeTakesNoValueKeyOrConnection) {
    Mel("createNode transform -n a; createNode transform -n b; setAttr -lock true a.tx; setAttr -l on a.r;"
        "setAttr -lock true a.sx 2");
    EXPECT_EQ(MelInt("getAttr -lock a.tx"), 1);
    EXPECT_EQ(MelInt("getAttr -lock a.ry"), 1);  // Through its compound.
    EXPECT_EQ(MelInt("getAttr -lock a.ty"), 0);
    EXPECT_EQ(MelFloat("getAttr a.sx"), 2);
    for (const char* script : {"setAttr a.tx 1", "setAttr a.t 1 2 3", "setAttr a.ry 1", "setAttr a.sx 3",
                               "setKeyframe -at tx a", "setKeyframe a.rz", "connectAttr b.tx a.tx"})
        EXPECT_THAT(MelError(script), HasSubstr("is locked")) << script;
    EXPECT_THAT(MelFloats("getAttr a.t"), ElementsAre(0, 0, 0));
    EXPECT_THAT(MelStrings("listConnections a"), IsEmpty());
    EXPECT_THAT(MelStrings("ls -type animCurve"), IsEmpty());

    // Keying the whole node leaves the locked channels out: of the ten, the translation and the scale on x.
    EXPECT_EQ(MelInt("setKeyframe a"), 5);

    MPlug ty = GetPlug("a.ty");
    ASSERT_TRUE(ty.setLocked(true));
    EXPECT_TRUE(ty.isLocked());
    EXPECT_FALSE(ty.setValue(4.0));
    EXPECT_FALSE(GetPlug("a.rx").setValue(4.0));
    Mel("setAttr -lock false a.tx 5");
    EXPECT_EQ(MelInt("getAttr -lock a.tx"), 0);
    EXPECT_EQ(MelFloat("getAttr a.tx"), 5);
}

TEST_F(MelCommands, SetStateSwitchesEveryNodeOfTheKind) {
    Mel("select -cl; joint -n hip; joint -n knee; ikHandle -n leg -sj hip -ee knee; createNode transform -n "
        "a;"
        "pointConstraint -n point a hip; orientConstraint -n turn a hip; setAttr point.nodeState 1;");
    const auto states = [&] {
        std::vector<int> found;
        for (const char* node : {"point", "turn", "ikRPsolver", "leg", "hip", "a"})
            found.push_back(MelInt(std::string("getAttr ") + node + ".nodeState"));
        return found;
    };
    Mel("setState \"constraint\" 0");
    EXPECT_THAT(states(), ElementsAre(2, 2, 0, 0, 0, 0));
    Mel("setState \"all\" off");
    EXPECT_THAT(states(), ElementsAre(2, 2, 2, 0, 0, 0));
    Mel("setState \"iksolver\" 1");
    EXPECT_THAT(states(), ElementsAre(2, 2, 0, 0, 0, 0));
    Mel("setState \"all\" 1");
    EXPECT_THAT(states(), ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(MelCommands, TimesKeepTheirSecondsWhenTheUnitChanges) {
    Mel("playbackOptions -min -12 -max 36.6; currentTime 48; currentUnit -t \"ntsc\"");
    EXPECT_EQ(MAnimControl::minTime().value(), -15);
    EXPECT_DOUBLE_EQ(MelFloat("playbackOptions -q -max"), 45.75);
    EXPECT_EQ(MAnimControl::currentTime().value(), 60);
    EXPECT_EQ(MelString("file -f -new; currentUnit -q -t"), "film");
}

TEST_F(MelCommands, EveryTimeUnitGoesByItsNameAndCountsItsFramesInASecond) {
    const struct {
        const char* name;
        double framesInASecond;
    } cases[] = {{"hour", 1.0 / 3600}, {"min", 1.0 / 60}, {"sec", 1},       {"millisec", 1000},
                 {"game", 15},         {"film", 24},      {"pal", 25},      {"ntsc", 30},
                 {"show", 48},         {"palf", 50},      {"ntscf", 60},    {"2fps", 2},
                 {"375fps", 375},      {"3000fps", 3000}, {"6000fps", 6000}};
    for (const auto& [name, framesInASecond] : cases) {
        Mel(std::string("currentUnit -t ") + name + "; currentTime 1sec");
        EXPECT_EQ(MelString("currentUnit -q -t"), name);
        EXPECT_DOUBLE_EQ(MelFloat("currentTime -q"), framesInASecond) << name;
    }
    // The number takes the digits that it can: 31 frames at 2fps are 372 of film.
    EXPECT_DOUBLE_EQ(MelFloat("currentUnit -t film; currentTime 312fps; currentTime -q"), 372);
}

TEST_F(MelCommands, PreferencesOutliveTheScene) {
    Mel("optionVar -sv \"My Options\" \"-a=1;\"; autoKeyframe -state true; file -new");
    EXPECT_EQ(MelString("optionVar -q \"My Options\""), "-a=1;");
    EXPECT_EQ(MelInt("autoKeyframe -q -state"), 1);
    EXPECT_EQ(MelString("internalVar -upd"), folder.Root() + "/");
}

TEST_F(MelCommands, TheApiGetsTypedResultsAndSeesFailures) {
    MCommandResult result;
    ASSERT_TRUE(MGlobal::executeCommand("select -cl; createNode transform -n a;", result));
    EXPECT_EQ(result.resultType(), MCommandResult::kString);
    MStringArray names;
    EXPECT_FALSE(result.getResult(names));

    EXPECT_FALSE(MGlobal::selectByName("nobody", MGlobal::kReplaceList));
    ASSERT_TRUE(MGlobal::executeCommand("ls -sl", names));
    ASSERT_EQ(names.length(), 1u);
    EXPECT_EQ(names[0], "a");

    host::FailCall("delete");
    EXPECT_FALSE(MGlobal::executeCommand("delete a"));
    EXPECT_EQ(MelInt("objExists a"), 1);
    EXPECT_THAT(shown.errors, ElementsAre("line 1: delete: The command failed."));
    EXPECT_EQ(shown.commands.back(), "delete a");
}

}  // namespace
