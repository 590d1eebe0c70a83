#include <YRT/Deformers/Lattice.h>

#include <cstring>
#include <numbers>

#include "Support/ExportTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExportShapingDeformers : public ExportTest {
protected:
    ExportShapingDeformers() { StartScene(); }

    void StartScene() {
        Mel("file -f -new; polyCube -n body -ch 0; polyCube -n cage -ch 0;"
            "curve -n rope -d 1 -p 0 0 0 -p 1 0 0; curve -n cord -d 1 -p 0 1 0 -p 1 1 0; select body;");
    }

    /// The lines of a chunk that follow its id, joined by commas and without indentation.
    static std::string LinesOf(const std::string& text, const std::string& head) {
        std::istringstream chunk(Chunk(text, head));
        std::vector<std::string> lines;
        for (std::string line; std::getline(chunk >> std::ws, line);) lines.push_back(line);
        std::string joined;
        for (std::size_t i = 3; i + 1 < lines.size(); ++i) joined += (joined.empty() ? "" : ", ") + lines[i];
        return joined;
    }

    /// Each <name> becomes the id of that node.
    std::string WithIds(std::string text) const {
        for (std::size_t open; (open = text.find('<')) != text.npos;) {
            const std::size_t length = text.find('>') - open + 1;
            text.replace(open, length, IdOf(text.substr(open + 1, length - 2)));
        }
        return text;
    }
};

TEST_F(ExportShapingDeformers, EachKindCarriesItsValuesFromInsideAStack) {
    const struct {
        const char *script, *head, *lines, *oldLines = lines;
    } cases[] = {
        {"nonLinear -n d -type bend -lb -2 -hb 5 -curvature 90", "NONLINEAR_BEND dHandleShape",
         "handle <dHandle>, low_bound -6, high_bound 15, curvature 1.5708"},
        {"nonLinear -n d -type twist -lb -2 -hb 5 -sa 90 -ea -180", "NONLINEAR_TWIST dHandleShape",
         "handle <dHandle>, low_bound -6, high_bound 15, start_angle 1.5708, end_angle -3.14159"},
        {"nonLinear -n d -type squash -lb -2 -hb 5 -ss 0.1 -es 0.2 -mp 0.3 -exp 7 -fac 8",
         "NONLINEAR_SQUASH dHandleShape",
         "handle <dHandle>, low_bound -6, high_bound 15, start_smoothness 0.1, end_smoothness 0.2, "
         "max_expand_pos 0.3, expand 7, factor 8"},
        {"nonLinear -n d -type flare -lb -2 -hb 5 -sfx 6 -sfz 7 -efx 8 -efz 9 -crv 3",
         "NONLINEAR_FLARE dHandleShape",
         "handle <dHandle>, low_bound -6, high_bound 15, start_flare_x 12, start_flare_z 28, end_flare_x 16, "
         "end_flare_z 36, curve 3"},
        {"nonLinear -n d -type sine -lb -2 -hb 5 -amp 6 -wav 7 -dr 0.5 -off 9", "NONLINEAR_SINE dHandleShape",
         "handle <dHandle>, low_bound -6, high_bound 15, amplitude 12, wavelength 21, dropoff 0.5, offset 9"},
        {"nonLinear -n d -type wave -mnr 2 -mxr 5 -amp 6 -wav 7 -dr 0.5 -dp 0.25 -off 9",
         "NONLINEAR_WAVE dHandleShape",
         "handle <dHandle>, max_radius 10, min_radius 4, amplitude 18, wavelength 14, dropoff 0.5, "
         "dropoff_position 0.25, offset 9"},
        {"deformer -n d -type jiggle; setAttr d.ebl 2; setAttr d.it 1; setAttr d.fan 3; setAttr d.fot 4;"
         "setAttr d.mm 5; setAttr d.sf 0.6; setAttr d.dp 0.7; setAttr d.jw 8; setAttr d.bias 0.9",
         "JIGGLE_DEFORMER d",
         "enable 2, ignore_transform 1, force_along_normal 3, force_on_tangent 4, motion_multiplier 5, "
         "stiffness 0.6, damping 0.7, jiggle_weight 8, direction_bias 0.9, point_indices 0"},
        {"sculpt -n d -mode project -im ring -mxd 3 -drt linear -dds 4; setAttr dStretchOrigin.t 5 6 7",
         "SCULPT_DEFORMER d",
         "mode 1, inside_mode 0, maximum_displacement 3, dropoff_type 1, dropoff_distance 4, start_position "
         "5 6 7, sculpt_object <sculptor1Shape>, start_object <dStretchOriginShape>"},
        // The values of other influences are not the driver's.
        {"deformer -n d -type wrap; connectAttr body.wm d.gm; connectAttr cageShape.worldMesh "
         "d.driverPoints[2];"
         "setAttr d.dr[2] 3; setAttr d.smt[2] 4; setAttr d.wt 0.5; setAttr d.md 6; setAttr d.it[2] 1;"
         "setAttr d.ns[2] 7; setAttr d.dr[0] 9; setAttr d.smt[0] 9; setAttr d.it[0] 0; setAttr d.ns[0] 9",
         "WRAP_DEFORMER d",
         "dropoff 3, smoothness 4, weight_threshold 0.5, max_distance 6, influence_type 1, nurbs_samples 7, "
         "driver_geometry <cageShape>"},
        // As Maya binds a wrap: the influence's own attributes drive its elements.
        {"deformer -n d -type wrap; connectAttr cageShape.worldMesh d.driverPoints[0];"
         "addAttr -ln dropoff -sn dr -dv 4 cage; addAttr -ln smoothness -sn smt cage;"
         "addAttr -ln inflType -sn ift -at short -dv 2 cage; setAttr cage.dr 7; setAttr cage.smt 0.5;"
         "setAttr cage.ift 1; connectAttr cage.dr d.dr[0]; connectAttr cage.smt d.smt[0];"
         "connectAttr cage.ift d.it[0]",
         "WRAP_DEFORMER d",
         "dropoff 7, smoothness 0.5, weight_threshold 0, max_distance 0, influence_type 1, nurbs_samples 10, "
         "driver_geometry <cageShape>"},
        {"deformer -n d -type wrap", "WRAP_DEFORMER d",
         "dropoff 4, smoothness 0, weight_threshold 0, max_distance 0, influence_type 2, nurbs_samples 10, "
         "driver_geometry 0"},
        {"wire -n d -w rope -w cord -dds 0 2 -dds 1 3 -ce 0.1 -li 0.2; setAttr d.ro 0.3; setAttr d.sc[1] 4; "
         "delete ropeBaseWire",
         "WIRE_DEFORMER d",
         "crossing_effect 0.1, local_intensity 0.2, rotation 0.3, num_wires 2, 0 <curveShape1> 2 1, "
         "<cordBaseWireShape> <curveShape2> 3 4",
         "crossing_effect 0.1, local_intensity 0.2, rotation 0.3, num_wires 2, <curveShape1> 2 1, "
         "<curveShape2> 3 4"},
        {"lattice -n d", "FFD d", "base <dBaseShape>, deformed <dLatticeShape>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.script);
        StartScene();
        Mel(std::string(each.script) +
            "; setAttr d.envelope 0.75; deformer -type jiggle -n last body;"
            "if (`objExists dHandle`) setAttr dHandle.scale 2 3 4;");
        std::string text = ExportAndLoad("-remove_scale=1;");
        EXPECT_EQ(LinesOf(text, each.head),
                  WithIds("affected 1  <bodyShape>, envelope_weight 0.75, ") + WithIds(each.lines));
        EXPECT_THAT(QueueOf("bodyShape"), ElementsAre(std::strchr(each.head, ' ') + 1, "last"));
        EXPECT_EQ(log, "");

        text = ExportAndLoad("-remove_scale=1;-yrt_version=3;");
        EXPECT_EQ(LinesOf(text, each.head), WithIds("affected 1  <bodyShape>, ") + WithIds(each.oldLines));
    }
    EXPECT_THAT(shown.warnings, IsEmpty());
}

TEST_F(ExportShapingDeformers, LatticesCarryTheirPointsAndSize) {
    Mel("setAttr body.scale 2 3 4; lattice -n box -dv 2 3 4 -oc true body; setAttr boxLatticeShape.cp[1] 1 1 "
        "1;"
        "deformer -type jiggle -n shake boxLattice;");
    std::string text = ExportAndLoad("-remove_scale=1;");
    EXPECT_EQ(LinesOf(text, "BASE_LATTICE boxBaseShape"), "x_size 2, y_size 3, z_size 4");
    EXPECT_THAT(LinesOf(text, "LATTICE boxLatticeShape"),
                testing::AllOf(
                    testing::StartsWith("points 24, -1 -1.5 -2, 2 3 4, -1 0 -2, "),
                    testing::EndsWith("intermediate_object 0, divisions_s 2, divisions_t 3, divisions_u 4")));
    EXPECT_THAT(QueueOf("boxLatticeShape"), ElementsAre("shake"));
    EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("box"));
    EXPECT_EQ(model.FindNode("boxLatticeShapeOrig"), nullptr);

    EXPECT_EQ(LinesOf(ExportAndLoad("-remove_scale=0;"), "BASE_LATTICE boxBaseShape"),
              "x_size 1, y_size 1, z_size 1");
    text = ExportAndLoad("-yrt_version=3;");
    EXPECT_EQ(LinesOf(text, "BASE_LATTICE boxBaseShape"), "");
    EXPECT_THAT(text, testing::Not(HasSubstr("intermediate_object")));
    EXPECT_THAT(LinesOf(ExportAndLoad("-lattice=0;"), "FFD box"), testing::EndsWith("base 0, deformed 0"));
}

TEST_F(ExportShapingDeformers, AffectedListsEachCollectedShapeWhateverItsName) {
    Mel("rename bodyShape skin; rename cageShape skin;"
        "nonLinear -type bend body cage rope; lattice body cage rope; sculpt body cage rope;");
    const std::string text = ExportAndLoad("-nurbscurve=0;");
    for (const char* head : {"NONLINEAR_BEND bend1HandleShape", "FFD ffd1", "SCULPT_DEFORMER sculpt1"})
        EXPECT_THAT(LinesOf(text, head),
                    testing::StartsWith(WithIds("affected 2  <body|skin> <cage|skin>, ")))
            << head;
}

TEST_F(ExportShapingDeformers, OneThatDeformsNothingIsLeftOutWithAWarning) {
    Mel("deformer -type jiggle body; deformer -type wrap body; sculpt body; select jiggle1 wrap1 sculpt1 "
        "cage;");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_THAT(SceneText(), testing::Not(HasSubstr("_DEFORMER")));
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("jiggle1"), HasSubstr("sculpt1"), HasSubstr("wrap1")));
}

TEST_F(ExportShapingDeformers, ATakeSamplesTheirValues) {
    const struct {
        const char *plug, *node, *name;
        double scale = 1;
    } cases[] = {
        {"bend1.curvature", "bend1HandleShape", "curvature", std::numbers::pi / 180},
        {"bend1.lowBound", "bend1HandleShape", "low_bound", 3},
        {"flare1.endFlareZ", "flare1HandleShape", "end_flare_z", 4},
        {"sine1.amplitude", "sine1HandleShape", "amplitude", 2},
        {"squash1.factor", "squash1HandleShape", "factor"},
        {"twist1.endAngle", "twist1HandleShape", "end_angle", std::numbers::pi / 180},
        {"wave1.amplitude", "wave1HandleShape", "amplitude", 3},
        {"jiggle1.directionBias", "jiggle1", "direction_bias"},
        {"wire1.localInfluence", "wire1", "local_intensity"},
        {"wrap1.smoothness[0]", "wrap1", "smoothness"},
        {"wrap1.dropoff[0]", "wrap1", "dropoff"},
        {"sculpt1.maximumDisplacement", "sculpt1", "max_displacement"},
    };
    for (const std::string kind : {"bend", "flare", "sine", "squash", "twist", "wave"})
        Mel("nonLinear -type " + kind + " body; setAttr " + kind + "1Handle.scale 2 3 4;");
    Mel("deformer -type jiggle body; deformer -type wrap body; wire -w rope body; sculpt body;"
        "playbackOptions -min 1 -max 2;");
    for (const auto& each : cases)
        Mel(std::string("setKeyframe -t 1 -v 1 ") + each.plug + "; setKeyframe -t 2 -v 5 " + each.plug);

    ExportAndLoad("-yrt_new_anims=1;-remove_scale=1;");
    for (const auto& each : cases) {
        const YRT::XTakeAttribute* attribute = InTake(each.node, each.name);
        EXPECT_THAT(SamplesOf(attribute), FloatsNear({each.scale, 5 * each.scale})) << each.plug;
        EXPECT_EQ(CurvesOf(attribute).size(), 1u) << each.plug;
    }
}

TEST_F(ExportShapingDeformers, AWrapTakesTheKeysOfItsInfluencesAttribute) {
    Mel("deformer -n hug -type wrap body; connectAttr cageShape.worldMesh hug.driverPoints[1];"
        "addAttr -ln dropoff -sn dr -dv 4 -k 1 cage; connectAttr cage.dr hug.dr[1]; setAttr hug.dr[0] 9;"
        "playbackOptions -min 1 -max 2; setKeyframe -t 1 -v 1 cage.dr; setKeyframe -t 2 -v 5 cage.dr;");
    ExportAndLoad("-yrt_new_anims=1;");
    const YRT::XTakeAttribute* dropoff = InTake("hug", "dropoff");
    EXPECT_THAT(SamplesOf(dropoff), FloatsNear({1, 5}));
    EXPECT_THAT(CurvesOf(dropoff), ElementsAre("1=1 2=5"));
}

TEST_F(ExportShapingDeformers, TheCurvesOfLatticePointsReachTakesAndCycles) {
    Mel("lattice body; playbackOptions -min 1 -max 2;"
        "setKeyframe -t 1 -v 1 ffd1LatticeShape.cp[3].zv; setKeyframe -t 2 -v 5 ffd1LatticeShape.cp[3].zv;");
    ExportAndLoad("-yrt_new_anims=1;");
    EXPECT_THAT(CurvesOf(InTake("ffd1LatticeShape", "points")), ElementsAre("index 3 component 2: 1=1 2=5"));

    ExportAndLoad("-yrt_new_anims=0;-animTakeOptions=3;");
    const auto* curves = model.GetAnimCycle(0)->FindAnimCurveList(Get("ffd1LatticeShape").GetID());
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->GetCurves().size(), 1u);
}

TEST_F(ExportShapingDeformers, AStackKeepsItsOrderThroughExportAndImport) {
    Mel("lattice -n z body; nonLinear -type twist -n y -ea 90 body; deformer -type jiggle -n x body;"
        "wire -w rope body; sculpt -n w body; nonLinear -type bend -n v body;"
        "deformer -type jiggle -n u -foc zLattice; deformer -type jiggle -n t -foc zLattice;");
    ExportAndLoad("-ascii=0;");
    EXPECT_THAT(QueueOf("bodyShape"), ElementsAre("z", "yHandleShape", "x", "wire1", "w", "vHandleShape"));

    ImportIntoNewScene();
    const std::string text = ExportAndLoad();
    EXPECT_THAT(QueueOf("bodyShape"),
                ElementsAre("ffd1", "yHandleShapeHandleShape", "x", "wire1", "w", "vHandleShapeHandleShape"));
    EXPECT_THAT(QueueOf("zLatticeShape"), ElementsAre("t", "u"));
    EXPECT_THAT(text, HasSubstr("end_angle 1.5708\n"));
    EXPECT_THAT(shown.warnings, IsEmpty());
    EXPECT_THAT(shown.errors, IsEmpty());
}

// The file holds radians, and Maya's commands take degrees.
TEST_F(ExportShapingDeformers, ABendKeepsItsAngleAndAJiggleFollowsTimeThroughExportAndImport) {
    Mel("nonLinear -type bend -curvature 90 body; deformer -type jiggle body;");
    EXPECT_THAT(ExportAndLoad(), HasSubstr("\tcurvature 1.5708\n"));

    ImportIntoNewScene();
    // The text keeps six digits of the radians.
    EXPECT_THAT(MelFloats("nonLinear -q -curvature bend1HandleShape"), FloatsNear({90}, 1e-3));
    EXPECT_THAT(MelStrings("listConnections -s 1 -d 0 jiggle1.currentTime"), ElementsAre("time1"));
    EXPECT_THAT(shown.warnings, IsEmpty());
}

TEST_F(ExportShapingDeformers, DeformersInACircleExportAndComeBackWithAWarning) {
    Mel("wire -w rope cord; wire -w cord rope;");
    ExportAndLoad();
    EXPECT_THAT(QueueOf("curveShape1"), ElementsAre("wire2"));
    EXPECT_THAT(QueueOf("curveShape2"), ElementsAre("wire1"));

    ImportIntoNewScene();
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("circle"), HasSubstr("circle")));
    EXPECT_EQ(MelStrings("ls -type wire").size(), 2u);
}

}  // namespace
