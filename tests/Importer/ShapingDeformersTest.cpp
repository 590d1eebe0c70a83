#include "importer/Builders/ShapingDeformers.h"

#include <YRT/Deformers/BaseLattice.h>
#include <YRT/Deformers/FFD.h>
#include <YRT/Deformers/Lattice.h>
#include <YRT/Deformers/NonLinearSine.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnGeometryFilter.h>
#include <maya/MFnLatticeDeformer.h>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class ImportShapingDeformers : public ImportTest {
protected:
    XLattice& MakeCage(const std::string& name) { return MakeLattice(name, Make<XFFD>(name + "Ffd")); }

    /// Imports the model's text, in which the lines of the deformer "d" that follow its envelope are
    /// replaced.
    void ImportWithLines(const std::string& chunkName, const std::string& lines) {
        ASSERT_TRUE(ImportEditedModel([&](std::string text) {
            const std::size_t start = text.find('\n', text.find("envelope_weight"));
            text.replace(start + 1, text.find('}', start) - start - 1, lines + '\n');
            return FileText::Replaced(text, "JIGGLE_DEFORMER", chunkName);
        }));
    }

    static std::vector<std::string> ShapesOf(const std::string& deformer) {
        MObjectArray shapes;
        MFnGeometryFilter(GetNode(deformer)).getOutputGeometry(shapes);
        std::vector<std::string> names;
        for (unsigned i = 0; i < shapes.length(); ++i)
            names.emplace_back(MFnDagNode(shapes[i]).partialPathName().asChar());
        return names;
    }
};

// The command connects the time itself in the host; a jiggle made without it must still follow the time.
TEST_F(ImportShapingDeformers, AJiggleFollowsTheSceneTimeOnceWhateverMadeIt) {
    for (const char* made : {"createNode jiggle -n j", "polyCube -n box; deformer -type jiggle -n j box"}) {
        Mel(std::string("file -f -new; ") + made);
        ASSERT_TRUE(FollowSceneTime(GetNode("j"))) << made;
        EXPECT_EQ(MelInt("isConnected time1.outTime j.currentTime"), 1) << made;
        EXPECT_THAT(shown.warnings, IsEmpty()) << made;
    }
}

TEST_F(ImportShapingDeformers, EachKindIsMadeOnceWithItsValuesOnItsOwnGeometry) {
    const struct {
        const char *chunk, *lines, *type;
        std::vector<const char*> attributes;
        std::vector<double> values;  // in degrees and millimetres
    } cases[] = {
        {"NONLINEAR_BEND",
         "handle 0 low_bound -2 high_bound 3 curvature 1.5707963",
         "nonLinear",
         {"lb", "hb", "cur"},
         {-2, 3, 90}},
        {"NONLINEAR_FLARE",
         "handle 0 low_bound -2 high_bound 3 start_flare_x 4 start_flare_z 5 end_flare_x 6 end_flare_z 7 "
         "curve 8",
         "nonLinear",
         {"lb", "hb", "sfx", "sfz", "efx", "efz", "crv"},
         {-2, 3, 4, 5, 6, 7, 8}},
        {"NONLINEAR_SINE",
         "handle 0 low_bound -2 high_bound 3 amplitude 4 wavelength 5 dropoff 6 offset 7",
         "nonLinear",
         {"lb", "hb", "amp", "wav", "dr", "off"},
         {-2, 3, 4, 5, 6, 7}},
        {"NONLINEAR_SQUASH",
         "handle 0 low_bound -2 high_bound 3 start_smoothness 4 end_smoothness 5 max_expand_pos 6 expand 7 "
         "factor 8",
         "nonLinear",
         {"lb", "hb", "ss", "es", "mp", "exp", "fac"},
         {-2, 3, 4, 5, 6, 1, 8}},
        {"NONLINEAR_TWIST",
         "handle 0 low_bound -2 high_bound 3 start_angle 1.5707963 end_angle -3.1415927",
         "nonLinear",
         {"lb", "hb", "sa", "ea"},
         {-2, 3, 90, -180}},
        {"NONLINEAR_WAVE",
         "handle 0 max_radius 3 min_radius 2 amplitude 4 wavelength 5 dropoff 6 dropoff_position 7 offset 8",
         "nonLinear",
         {"mnr", "mxr", "amp", "wav", "dr", "dp", "off"},
         {2, 3, 4, 5, 6, 7, 8}},
        {"SCULPT_DEFORMER",
         "mode 1 inside_mode 0 maximum_displacement 3 dropoff_type 0 dropoff_distance 4 start_position 0 0 0 "
         "sculpt_object 0 start_object 0",
         "sculpt",
         {"mo", "im", "md", "dt", "dd"},
         {1, 0, 30, 0, 40}},
        // Unknown modes leave Maya's defaults.
        {"SCULPT_DEFORMER",
         "mode 5 inside_mode 2 maximum_displacement 3 dropoff_type 7 dropoff_distance 4 start_position 0 0 0 "
         "sculpt_object 0 start_object 0",
         "sculpt",
         {"mo", "im", "dt"},
         {2, 1, 1}},
        {"JIGGLE_DEFORMER",
         "enable 1 ignore_transform 0 force_along_normal 2 force_on_tangent 3 motion_multiplier 4 stiffness "
         "5 damping 6 jiggle_weight 7 direction_bias 8 point_indices 0",
         "jiggle",
         {"sf"},
         {0.5}},
    };
    // Two shapes with one short name, and one that has no instance and so never arrives.
    XDeformer& deformer = Make<XJiggleDeformer>("rig|d");
    Deform(MakeMesh("a|skin", MakeBone("a")), deformer);
    Deform(Make<XMesh>("absent"), deformer);
    Deform(MakeMesh("b|skin", MakeBone("b")), deformer);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.chunk);
        Mel("file -f -new; currentUnit -linear mm; polyCube -n bystander; select bystander;");
        ImportWithLines(each.chunk, each.lines);
        ASSERT_THAT(MelStrings(std::string("ls -type ") + each.type), ElementsAre("d"));
        EXPECT_THAT(ShapesOf("d"), ElementsAre("a|skin", "b|skin"));
        std::vector<double> values;
        for (const char* attribute : each.attributes)
            values.push_back(MelFloat(std::string("getAttr d.") + attribute));
        EXPECT_THAT(values, FloatsNear(each.values, 1e-4));
    }
}

TEST_F(ImportShapingDeformers, OneWithoutGeometryLeavesTheSelectionUndeformed) {
    XMesh& body = MakeSquare("body");
    body.SetDeformerQueue({&Make<XJiggleDeformer>("j"), &Make<XNonLinearSine>("n"),
                           &Make<XSculptDeformer>("s"), &Make<XWrapDeformer>("w")});
    Mel("polyCube -n bystander; select bystander;");
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(MelStrings("ls -type geometryFilter"), IsEmpty());
    EXPECT_THAT(shown.warnings, ElementsAre(StartsWith("Failed to create jiggle deformer: "),
                                            StartsWith("Failed to create non-linear-sine deformer: "),
                                            StartsWith("Failed to create sculpt deformer: "),
                                            StartsWith("Failed to create wrap deformer: "),
                                            "Failed to create shape node bodyShape"));
    EXPECT_THAT(shown.errors, IsSupersetOf({"Expected geometry in the scene for deformer j",
                                            "Expected geometry in the scene for deformer n",
                                            "Expected geometry in the scene for deformer s"}));
}

TEST_F(ImportShapingDeformers, ANameCannotRunCommands) {
    Deform(MakeSquare("body"), Make<XSculptDeformer>("x\";createNode\"locator\\"));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(MelStrings("ls -type sculpt"), ElementsAre(HasSubstr("createNode")));
}

TEST_F(ImportShapingDeformers, AWireKeepsItsValuesWhenAnEarlierCurveIsMissing) {
    Mel("curve -n rope -d 1 -p 0 0 0 -p 1 0 0;");
    LoadPlugin("sceneout");
    Mel("file -f -type \"YRT Export\" -exportAll " + Quoted(folder.Path("rope.yrt")) + "; file -f -new;");
    ASSERT_EQ(model.Load(folder.Path("rope.yrt"), true), kSuccess);
    XWireDeformer& wire = Make<XWireDeformer>("w");
    const XNodeList curves = {&Make<XMesh>("absent"), model.FindNode("curveShape1")};
    wire.SetWires(curves, curves);
    wire.SetWireDropoffDistance(1, 2);
    wire.SetWireScale(1, 0.5f);
    wire.SetCrossingEffect(0.25f);
    wire.SetLocalIntensity(0.75f);
    wire.SetRotation(0.125f);
    Deform(MakeSquare("a"), wire);
    Deform(MakeSquare("b"), wire);
    ASSERT_TRUE(ImportModel());

    ASSERT_THAT(MelStrings("ls -type wire"), ElementsAre("wire1"));
    EXPECT_THAT(ShapesOf("wire1"), ElementsAre("aShape", "bShape"));
    EXPECT_THAT(MelStrings("listConnections wire1.deformedWire"), ElementsAre("rope"));
    const std::pair<std::string, double> values[] = {
        {"dds[0]", 2}, {"sc[0]", 0.5}, {"ce", 0.25}, {"li", 0.75}, {"ro", 0.125}};
    for (const auto& [attribute, value] : values)
        EXPECT_EQ(MelFloat("getAttr wire1." + attribute), value) << attribute;
}

TEST_F(ImportShapingDeformers, LatticesMoveUnderTheirBonesAndBindLaterLatticesToo) {
    XLattice &cage = MakeCage("cage"), &inner = MakeCage("inner");
    model.CreateInstance(&MakeBone("twin"), &cage);
    XVec3Array points(13);  // one too many
    points[11] = {1, 2, 3};
    cage.SetPoints(points);
    Deform(MakeSquare("body"), *cage.GetFFD());
    Deform(inner, *cage.GetFFD());
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_THAT(ShapesOf("ffd1"), ElementsAre("bodyShape", "innerShape"));
    EXPECT_EQ(MelInt("getAttr cageShape.tDivisions"), 3);
    EXPECT_THAT(MelFloats("getAttr cageShape.cp[11]"), FloatsNear({1, 2, 3}));
    EXPECT_THAT(MadeNodes("transform"),
                testing::UnorderedElementsAre("cage", "cageBase", "twin", "inner", "innerBase", "body"));
    EXPECT_EQ(GetNode("twin|cageShape"), GetNode("cage|cageShape"));
    EXPECT_THAT(MelStrings("listConnections ffd1.deformedLatticeMatrix"), ElementsAre("cage"));
    EXPECT_THAT(MelStrings("listConnections ffd1.baseLatticeMatrix"), ElementsAre("cageBase"));
}

TEST_F(ImportShapingDeformers, AnFfdCostsNoMoreCallsForEachQueueThatListsIt) {
    XFFD& ffd = *MakeCage("cage").GetFFD();
    for (const char* name : {"a", "b", "c"}) Deform(MakeSquare(name), ffd);
    constexpr int kBindings = 2 * 3;  // with its lattice, and again with the first queue
    host::FailCall("MFnLatticeDeformer::addGeometry", kBindings, 1);
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(ShapesOf("ffd1"), ElementsAre("aShape", "bShape", "cShape"));
    EXPECT_FALSE(MFnLatticeDeformer(GetNode("ffd1")).addGeometry(GetNode("aShape")))
        << "the failure is still to come";
}

TEST_F(ImportShapingDeformers, ALatticeThatCannotMoveStaysAroundItsGeometry) {
    Deform(MakeMesh("bodyShape", MakeBone("body"), 4), *MakeCage("cage").GetFFD());
    host::FailCall("MFnDagNode::addChild", 0, 2);
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(MelStrings("listRelatives -p cageShape"), ElementsAre("ffd1Lattice"));
    EXPECT_THAT(MelStrings("listRelatives -p cageBaseShape"), ElementsAre("ffd1Base"));
    EXPECT_THAT(MelFloats("getAttr ffd1Lattice.t"), FloatsNear({2, 0.5, 0}));
    EXPECT_THAT(MelFloats("getAttr ffd1Base.s"), FloatsNear({4, 1, 1}));
}

TEST_F(ImportShapingDeformers, ABrokenLatticeCostsAWarningAndLeavesNothing) {
    MakeCage("flat").SetDivisions(2, 0, 2);
    MakeCage("huge").SetDivisions(0xffffffff, 0xffffffff, 2);
    MakeShape<XLattice>("loneShape", MakeBone("lone")).SetDivisions(2, 2, 2);
    Make<XLattice>("unplacedShape");
    ASSERT_TRUE(ImportModel());
    for (const std::string name : {"flat", "huge", "lone", "unplaced"})
        EXPECT_THAT(shown.warnings, Contains("Failed to create lattice node " + name + "Shape"));
    EXPECT_THAT(MelStrings("ls -type ffd -type lattice"), IsEmpty());
}

}  // namespace
}  // namespace YRT::Importer
