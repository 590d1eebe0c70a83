#include "host/Nodes/Nurbs/Nurbs.h"

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using host::NurbsForm;
using testing::ElementsAre;
using testing::IsEmpty;

class ImportNurbs : public ImportTest {
protected:
    /// Point i is (i, 1, 2), and they start again after `period` of them.
    template <class Shape>
    Shape& MakeWithPoints(const std::string& name, int count, int period = 99) {
        Shape& shape = MakeShape<Shape>(name, top);
        XVec3Array points;
        for (int i = 0; i < count; ++i) Append(points, {static_cast<float>(i % period), 1, 2});
        shape.SetPoints(std::move(points));
        return shape;
    }

    static const host::NurbsLayout& Layout(const std::string& name) {
        return host::LayoutOf(host::NodeNamed(name));
    }

    XBone& top = MakeBone("rig");
};

TEST_F(ImportNurbs, ACurveIsPeriodicByItsTypeOrByKnotsAndOverlap) {
    const struct {
        const char* name;
        std::uint16_t degree;
        int points, period;
        XFloatArray knots;
        std::uint32_t type;
        std::optional<NurbsForm> form;  // none when Maya refuses it
    } cases[] = {
        {"clamped", 3, 4, 99, {0, 0, 0, 0, 1, 1, 1, 1}, 0, NurbsForm::kOpen},
        {"closed", 2, 4, 3, {0, 0, 0, 1, 2, 2, 2}, 1, NurbsForm::kOpen},
        {"linear", 1, 3, 99, {-1, 0, 1, 2, 3}, 0, NurbsForm::kOpen},
        {"overlapping", 2, 5, 3, {-2, -1, 0, 1, 2, 3, 4, 5}, 0, NurbsForm::kPeriodic},
        {"narrow", 1, 3, 2, {0, 0, 0.05f, 1, 1}, 0, NurbsForm::kOpen},
        {"typed", 1, 3, 2, {0, 0, 0.05f, 1, 1}, 2, NurbsForm::kPeriodic},
        {"falselyTyped", 1, 3, 99, {-1, 0, 1, 2, 3}, 2, {}},
        {"noKnots", 3, 4, 99, {0, 1}, 0, {}},
        {"oneKnot", 1, 2, 99, {0, 1, 2}, 0, {}},
        {"noDegree", 0, 4, 99, {0, 1, 2, 3, 4}, 0, {}},
        {"fewerPointsThanDegree", 900, 2, 99, {0, 1, 2, 3}, 0, {}},
    };
    for (const auto& row : cases) {
        auto& curve = MakeWithPoints<XNurbsCurve>(row.name, row.points, row.period);
        curve.SetDegree(row.degree);
        curve.SetKnots(row.knots);
        curve.SetCurveType(row.type);
    }
    ASSERT_TRUE(ImportModel());

    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string name = row.name;
        ASSERT_EQ(MelInt("objExists " + name), row.form.has_value());
        if (!row.form) {
            EXPECT_THAT(shown.warnings, testing::Contains("Failed to create shape node " + name));
            continue;
        }
        const host::NurbsDirection& arrived = Layout(name).u;
        EXPECT_EQ(arrived.form, row.form);
        EXPECT_EQ(arrived.degree, row.degree);
        EXPECT_EQ(arrived.knots, std::vector<double>(row.knots.begin() + 1, row.knots.end() - 1));
        EXPECT_THAT(MelFloats("getAttr " + name + ".cp[1]"), FloatsNear({1, 1, 2}));
    }
}

TEST_F(ImportNurbs, ASurfaceKeepsEachDirectionApart) {
    for (const int typeV : {1, 7}) {
        auto& surface = MakeWithPoints<XNurbsSurface>("tube" + std::to_string(typeV), 12, 9);
        surface.SetDegreeU(1);
        surface.SetDegreeV(2);
        surface.SetKnotsU({-1, 0, 1, 2, 3, 4});
        surface.SetKnotsV({0, 0, 0, 5, 5, 5});
        surface.SetTypeU(2);
        surface.SetTypeV(static_cast<std::uint8_t>(typeV));
    }
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    const host::NurbsLayout& tube = Layout("tube1");
    EXPECT_THAT(tube.u.knots, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(tube.v->knots, ElementsAre(0, 0, 5, 5));
    EXPECT_EQ(tube.u.form, NurbsForm::kPeriodic);
    EXPECT_EQ(tube.v->form, NurbsForm::kClosed);
    EXPECT_EQ(Layout("tube7").v->form, NurbsForm::kOpen);
    EXPECT_THAT(MelFloats("getAttr tube1.cp[7]"), FloatsNear({7, 1, 2}));
}

TEST_F(ImportNurbs, ABezierShapeIsOneCubicSpan) {
    MakeWithPoints<XBezierCurve>("|grp|span", 4);
    MakeWithPoints<XBezierCurve>("twoSpans", 7);
    MakeWithPoints<XBezierPatch>("patch", 16);
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, ElementsAre("Failed to create shape node twoSpans"));
    for (const host::NurbsDirection& span : {Layout("|rig|span").u, Layout("patch").u, *Layout("patch").v}) {
        EXPECT_EQ(span.degree, 3);
        EXPECT_EQ(span.form, NurbsForm::kOpen);
        EXPECT_THAT(span.knots, ElementsAre(0, 0, 0, 1, 1, 1));
    }
}

}  // namespace
}  // namespace YRT::Importer
