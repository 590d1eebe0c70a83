#include <maya/MFnNurbsCurve.h>
#include <maya/MPointArray.h>

#include "Support/ExportTest.h"
#include "host/Api/Values.h"
#include "host/Nodes/Nurbs/Nurbs.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ExportNurbs : public ExportTest {
protected:
    void MakeCurve(const std::string& name, const std::string& flags) {
        Mel("curve -n " + name + ' ' + flags + "; rename curveShape1 " + name + "Shape;");
    }
    /// CV (i, j) lies at (i, j, 1), and v starts again after `periodV` of them.
    void MakeSurface(const std::string& name, const std::string& flags, int cvsU, int cvsV,
                     int periodV = 99) {
        std::string points;
        for (int i = 0; i < cvsU * cvsV; ++i)
            points += " -p " + std::to_string(i / cvsV) + ' ' + std::to_string(i % cvsV % periodV) + " 1";
        Mel("rename `surface -n " + name + ' ' + flags + points + '`' + name + "Shape;");
    }
    void MakePatch(const std::string& name, const std::string& flags = "") {
        MakeSurface(name, flags + " -ku 0 -ku 0 -ku 0 -ku 1 -ku 1 -ku 1 -kv 0 -kv 0 -kv 0 -kv 1 -kv 1 -kv 1",
                    4, 4);
    }

    void MakeAllKinds() {
        MakeCurve("span", "-p 0 0 0 -p 1 1 1 -p 2 0 0 -p 3 0 0");
        MakeCurve("arch", "-d 2 -p 0 0 0 -p 1 1 1 -p 2 1 0 -p 3 0 0");
        MakeCurve("line", "-d 1 -p 0 0 0 -p 1 1 1 -p 2 0 0");
        MakeCurve("ring",
                  "-d 2 -per on -k -1 -k 0 -k 1 -k 2 -k 3 -k 4 -p 0 0 0 -p 1 1 1 -p 0 1 0 -p 0 0 0 -p 1 1 1");
        MakePatch("patch");
        MakePatch("closed", "-fu closed");
        MakeSurface("tube", "-du 2 -dv 1 -fv periodic -ku 0 -ku 0 -ku 5 -ku 5 -kv 0 -kv 1 -kv 2 -kv 3", 3, 4,
                    3);
    }

    static std::vector<float> Numbers(const YRT::XFloatArray& array) { return {array.begin(), array.end()}; }

    /// `scale` is where a point (1, 1, 1) ends up.
    void ExpectAllKinds(const YRT::XVec3& scale, bool hasCurveTypes) {
        EXPECT_EQ(Get<YRT::XBezierCurve>("spanShape").GetPoints()[1], scale);
        EXPECT_EQ(Get<YRT::XBezierPatch>("patchShape").GetPoints()[5], scale);
        EXPECT_EQ(Get<YRT::XNurbsSurface>("closedShape").GetTypeU(), 1);

        const struct {
            const char* name;
            int degree;
            std::vector<float> knots;
            unsigned type;
        } curves[] = {{"archShape", 2, {0, 0, 0, 1, 2, 2, 2}, 0},
                      {"lineShape", 1, {-1, 0, 1, 2, 3}, 0},
                      {"ringShape", 2, {-2, -1, 0, 1, 2, 3, 4, 5}, 2}};
        for (const auto& [name, degree, knots, type] : curves) {
            const auto& curve = Get<YRT::XNurbsCurve>(name);
            EXPECT_EQ(curve.GetDegree(), degree) << name;
            EXPECT_EQ(Numbers(curve.GetKnots()), knots) << name;
            EXPECT_EQ(curve.GetNumPoints(), knots.size() - degree - 1) << name;
            EXPECT_EQ(curve.GetPoints()[1], scale) << name;
            EXPECT_EQ(curve.GetCurveType(), hasCurveTypes ? type : 0) << name;
        }

        const auto& tube = Get<YRT::XNurbsSurface>("tubeShape");
        EXPECT_THAT((std::vector<int>{tube.GetDegreeU(), tube.GetDegreeV(), tube.GetNumCvsU(),
                                      tube.GetNumCvsV(), tube.GetTypeU(), tube.GetTypeV()}),
                    ElementsAre(2, 1, 3, 4, 0, 2));
        EXPECT_THAT(Numbers(tube.GetKnotsU()), ElementsAre(0, 0, 0, 5, 5, 5));
        EXPECT_THAT(Numbers(tube.GetKnotsV()), ElementsAre(-1, 0, 1, 2, 3, 4));
        ASSERT_EQ(tube.GetNumPoints(), 12u);
        EXPECT_EQ(tube.GetPoints()[5], scale);
        EXPECT_EQ(tube.GetTrimData(), nullptr);
    }
};

TEST_F(ExportNurbs, EveryKindCarriesItsPointsKnotsAndForms) {
    MakeAllKinds();
    Mel("createNode transform -n holder; setAttr holder.scale 2 3 7; parent -r span arch line ring patch "
        "tube holder;");
    for (const std::string options : {"-yrt_version=3;", "-yrt_version=4;", "-ascii=0;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad(options);
        ExpectAllKinds({2, 3, 7}, options != "-yrt_version=3;");
    }
}

TEST_F(ExportNurbs, AnImportedSceneExportsTheSameEvenFromVersion3) {
    MakeAllKinds();
    Export("-yrt_version=3;");
    ImportIntoNewScene();
    ExportAndLoad();
    EXPECT_THAT(shown.errors, IsEmpty());
    ExpectAllKinds({1, 1, 1}, true);
    YRT::XInstanceList instances;
    ASSERT_TRUE(Get<YRT::XBone>("tube").GetInstances(instances));
    EXPECT_EQ(instances[0]->GetMaterial(), &Get("lambert2"));
}

TEST_F(ExportNurbs, TrimRegionsKeepEveryEdgeWhateverItLacks) {
    MakePatch("patch");
    const auto line = [](MPoint to) {
        return host::Nurbs{{{1, host::NurbsForm::kOpen, {0, 2}}, {}}, {{}, to}};
    };
    host::NodeNamed("patchShape").EditBulk<host::TrimRegions>() = {
        {{MFnNurbsSurface::kOuter, {{{line({0.5, 1}), line({9, 9})}, {line({1, 2, 3})}}, {{}, {line({})}}}},
         {MFnNurbsSurface::kInvalidBoundary, {{{line({1, 0.25})}, {}}}}},
        {{MFnNurbsSurface::kInner, {}},
         {MFnNurbsSurface::kSegment, {}},
         {MFnNurbsSurface::kClosedSegment, {}}}};

    const std::string knots = "\n\t\t\t\tdegree 1\n\t\t\t\tknots 4\n\t\t\t\t\t-1 0 2 3\n\t\t\t\tcvs 2\n";
    EXPECT_THAT(
        ExportAndLoad("-scaling_factor=10;"),
        HasSubstr(
            "\tis_trimmed 1\n\tnum_regions 2\n\tREGION {\n\t\tnum_boundaries 2\n\t\tBOUNDARY  {\n"
            "\t\t\ttype OuterBoundary_AntiClockWise\n\t\t\tnum_curves 2\n\t\t\tTRIM_CURVE {\n"
            "\t\t\t\t2d_parametric_curve" +
            knots + "\t\t\t\t\t0 0\n\t\t\t\t\t0.5 1\n\t\t\t\t3d_local_curve" + knots +
            "\t\t\t\t\t0 0 0\n\t\t\t\t\t1 2 3\n\t\t\t}\n\t\t\tTRIM_CURVE {\n\t\t\t\tnone\n\t\t\t}\n\t\t}\n"
            "\t\tBOUNDARY  {\n\t\t\tnum_curves 1\n"));
    const auto& regions = Get<YRT::XBezierPatch>("patchShape").GetTrimData()->regions;
    const YRT::XTrimCurve& flat = regions[0].boundaries[1].curves[0];
    EXPECT_THAT(Numbers(flat.parametric.cvsV), ElementsAre(0, 0.25f));
    EXPECT_TRUE(flat.local.degree == 0 && flat.local.knots.empty() && flat.local.cvs.empty());
    EXPECT_EQ(regions[1].boundaries[0].type, YRT::XTrimBoundaryType::kInner);
    EXPECT_EQ(regions[1].boundaries[1].type, YRT::XTrimBoundaryType::kSegment);
    EXPECT_EQ(regions[1].boundaries[2].type, YRT::XTrimBoundaryType::kClosedSegment);
}

TEST_F(ExportNurbs, ASurfacesInstanceNamesOnlyAMaterial) {
    MakePatch("patch");
    Mel("sets -renderable 1 -nss 1 -empty -n group; sets -fe group patchShape; createNode blinn -n paint;"
        "createNode file -n image; connectAttr image.outColor paint.color; connectAttr paint.outColor "
        "group.surfaceShader;");
    const auto instance = [&](const std::string& uvLine, const std::string& material) {
        return HasSubstr("\t\tINSTANCE patchShape {\n\t\t\tobject_id " + IdOf("patchShape") + '\n' + uvLine +
                         "\t\t\tmaterial " + material + "\n\t\t}\n");
    };
    std::string text = ExportAndLoad("-yrt_version=3;");
    EXPECT_THAT(text, instance("", IdOf("paint")));

    Mel("connectAttr -f image.outColor group.surfaceShader; select patchShape image;");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_THAT(SceneText(), instance("\t\t\tnum_uv_sets 0\n", "0"));
}

TEST_F(ExportNurbs, AShapeWithoutCvsIsReportedAndNothingRefersToIt) {
    Mel("createNode transform -n a; createNode transform -n b; createNode nurbsCurve -n x -p a;"
        "createNode nurbsSurface -n x -p b; sets -n both a|x b|x;");
    const std::string text = ExportAndLoad("-yrt_new_anims=1;");
    EXPECT_THAT(shown.warnings, ElementsAre(HasSubstr("Nurbs Curve node \"x\" failed to export correctly."),
                                            EndsWith("\t\tdelete \"x\";\n")));
    EXPECT_THAT(text, testing::Not(HasSubstr("|x")));
    EXPECT_EQ(log, "");
}

TEST_F(ExportNurbs, ADeformedCurveListsItsDeformerAndKeyedCvsReachATake) {
    MakeCurve("line", "-d 1 -p 0 0 0 -p 1 1 1");
    Mel("cluster -n pull line; setKeyframe -t 1 -v 1 lineShape.cp[1].yv; setKeyframe -t 3 -v 5 "
        "lineShape.cp[1].yv;");
    const std::string text = ExportAndLoad("-yrt_new_anims=1;");
    EXPECT_THAT(Chunk(text, "NURBS_CURVE lineShape"),
                EndsWith("\tpoints 2\n\t\t0 0 0\n\t\t1 1 1\n\tdeformer_queue 1 " + IdOf("pull") +
                         "\n\tintermediate_object 0\n\tcurve_type 0\n\tdegree 1\n\tknots 4\n"
                         "\t\t-1\n\t\t0\n\t\t1\n\t\t2\n}\n"));
    EXPECT_THAT(CurvesOf(InTake("lineShape", "points")), ElementsAre("index 1 component 1: 1=1 3=5"));
}

/// A cubic ring of 4 spans has 7 CVs, the last 3 bound to the first 3, and Maya gives it 9 knots. Its 4
/// points, as the geometry iterator has them, are what deformers weigh.
TEST_F(ExportNurbs, APeriodicCurveWritesEveryCvAgainstItsKnotsAndWeighsOnePointPerSpan) {
    MakeCurve("ring",
              "-d 3 -per on -k -2 -k -1 -k 0 -k 1 -k 2 -k 3 -k 4 -k 5 -k 6 -p 1 0 0 -p 0 1 0 -p -1 0 0"
              " -p 0 -1 0 -p 1 0 0 -p 0 1 0 -p -1 0 0");
    Mel("cluster -n pull ring; setAttr pull.wl[0].w[2] 0.5; createNode joint -n hip; createNode joint -n "
        "knee "
        "-p hip; skinCluster -n skin hip knee ring;");
    const std::string text = ExportAndLoad();
    EXPECT_THAT(Chunk(text, "NURBS_CURVE ringShape"),
                EndsWith("\tpoints 7\n\t\t1 0 0\n\t\t0 1 0\n\t\t-1 0 0\n\t\t0 -1 0\n\t\t1 0 0\n\t\t0 1 0\n"
                         "\t\t-1 0 0\n\tdeformer_queue 2 " +
                         IdOf("pull") + ' ' + IdOf("skin") +
                         "\n\tintermediate_object 0\n\tcurve_type 2\n\tdegree 3\n\tknots 11\n\t\t-3\n\t\t-2\n"
                         "\t\t-1\n\t\t0\n\t\t1\n\t\t2\n\t\t3\n\t\t4\n\t\t5\n\t\t6\n\t\t7\n}\n"));
    EXPECT_THAT(Chunk(text, "CLUSTER pull"), EndsWith("\t\tnum_weights 4\n\t\t\t0 1\n\t\t\t1 1\n\t\t\t2 0.5\n"
                                                      "\t\t\t3 1\n}\n"));
    EXPECT_THAT(Chunk(text, "SKIN skin"), HasSubstr("\tnum_points 4\n\tweights\n"));
    const auto& ring = Get<YRT::XNurbsCurve>("ringShape");
    EXPECT_EQ(ring.GetNumPoints() + ring.GetDegree() + 1, ring.GetKnots().size());
}

TEST_F(ExportNurbs, APeriodicCurveAndItsSkinComeBackFromAnImport) {
    MakeCurve("ring",
              "-d 3 -per on -k -2 -k -1 -k 0 -k 1 -k 2 -k 3 -k 4 -k 5 -k 6 -p 1 0 0 -p 0 1 0 -p -1 0 0"
              " -p 0 -1 0 -p 1 0 0 -p 0 1 0 -p -1 0 0");
    Mel("createNode joint -n hip; createNode joint -n knee -p hip; skinCluster -n skin hip knee ring;"
        "setAttr skin.wl[0].w[0] 1; setAttr skin.wl[0].w[1] 0; setAttr skin.wl[1].w[0] 0.75;"
        "setAttr skin.wl[1].w[1] 0.25; setAttr skin.wl[2].w[0] 0.5; setAttr skin.wl[2].w[1] 0.5;"
        "setAttr skin.wl[3].w[0] 0; setAttr skin.wl[3].w[1] 1;");
    MPointArray before;
    ASSERT_TRUE(MFnNurbsCurve(GetPath("ring")).getCVs(before));
    Export();
    ImportIntoNewScene();
    EXPECT_THAT(shown.errors, IsEmpty());

    const MFnNurbsCurve curve(GetPath("ringShape"));
    EXPECT_EQ(curve.form(), MFnNurbsCurve::kPeriodic);
    MPointArray after;
    ASSERT_TRUE(curve.getCVs(after));
    EXPECT_EQ(host::Items(after), host::Items(before));
    EXPECT_EQ(MelInt("getAttr -s skinCluster1.wl"), 4);
    const std::vector<double> weights[] = {{1, 0}, {0.75, 0.25}, {0.5, 0.5}, {0, 1}};
    for (int point = 0; point < 4; ++point) {
        EXPECT_EQ(MelFloats("getAttr skinCluster1.wl[" + std::to_string(point) + "].w"), weights[point])
            << point;
    }
}

TEST_F(ExportNurbs, AFailingCallEndsTheExport) {
    MakeAllKinds();
    for (const char* call : {"MFnNurbsCurve::getCVs", "MFnNurbsCurve::form", "MFnNurbsSurface::getCVs",
                             "MFnNurbsSurface::getKnotsInV", "MFnNurbsSurface::isTrimmedSurface"}) {
        host::FailCall(call);
        EXPECT_FALSE(TryExport()) << call;
        host::ClearFailures();
    }
}

}  // namespace
