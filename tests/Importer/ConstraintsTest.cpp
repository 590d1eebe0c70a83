#include <numbers>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ImportConstraints : public ImportTest {
protected:
    /// Below the constrained bone, with the weights 0.25, 0, -0.25 and so on.
    template <class Node>
    Node& Constrain(const std::string& name, XBone& constrained, std::initializer_list<XBase*> targets) {
        Node& constraint = MakeBone<Node>(name, &constrained);
        constraint.SetConstrained(&constrained);
        XNodeList list;
        for (XBase* target : targets) Append(list, target);
        constraint.SetTargets(list);
        for (std::size_t i = 0; i < list.size(); ++i)
            constraint.SetWeight(i, 0.25f * (1 - static_cast<float>(i)));
        return constraint;
    }
    /// "name", on a bone "nameHeld" of its own.
    template <class Node>
    Node& Constrain(const std::string& name, std::initializer_list<XBase*> targets) {
        return Constrain<Node>(name, MakeBone(name + "Held"), targets);
    }

    XBone& first = MakeBone("first");
    XBone& second = MakeBone<XJoint>("second");
};

TEST_F(ImportConstraints, EveryKindArrivesWithItsValuesInTheUsersUnits) {
    constexpr float kPi = std::numbers::pi_v<float>;
    XBase *const meshA = &MakeMesh("meshA", first), *const meshB = &MakeMesh("meshB", second);
    Mel("currentUnit -linear mm");

    auto& aim = Constrain<XAimConstraint>("aim", {&first, &second});
    aim.SetOffset({kPi, kPi / 2, -kPi / 4});
    aim.SetAimVector({1, 2, 3});
    aim.SetUpVector({4, 5, 6});
    auto& normal = Constrain<XNormalConstraint>("normal", {meshA, meshB});
    normal.SetAimVector({7, 8, 9});
    normal.SetUpVector({3, 2, 1});
    auto& tangent =
        Constrain<XTangentConstraint>("tangent", {&MakeCurve("curveA", first), &MakeCurve("curveB", second)});
    tangent.SetAimVector({6, 5, 4});
    tangent.SetUpVector({9, 8, 7});
    Constrain<XOrientConstraint>("orient", {&first, &second}).SetOffset({0, kPi, 0});
    Constrain<XPointConstraint>("point", {&first, &second}).SetOffset({1, 2, 3});
    Constrain<XScaleConstraint>("scale", {&first, &second}).SetOffset({2, 3, 4});
    Constrain<XGeometryConstraint>("geometry", {meshA, meshB});
    auto& parent = Constrain<XParentConstraint>("parent", {&first, &second});
    parent.SetVisible(false);
    MakeBone("grandchild", &MakeBone("child", &parent));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());

    const struct {
        std::string name, secondTarget, input, output, channel;
    } kinds[] = {
        {"aim", "second.pm[0]", "tpm", "crx", "rx"},    {"geometry", "meshB.w[0]", "tgm", "cgm", "g"},
        {"normal", "meshB.w[0]", "tgm", "cry", "ry"},   {"orient", "second.pm[0]", "tpm", "crz", "rz"},
        {"parent", "second.pm[0]", "tpm", "ctx", "tx"}, {"point", "second.pm[0]", "tpm", "cty", "ty"},
        {"scale", "second.pm[0]", "tpm", "csz", "sz"},  {"tangent", "curveB.ws[0]", "tgm", "crx", "rx"},
    };
    for (const auto& [name, secondTarget, input, output, channel] : kinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MelString("nodeType " + Quoted(name + "Held|" + name)), name + "Constraint");
        ExpectConnections({secondTarget + ' ' + name + ".tg[1]." + input,
                           name + '.' + output + ' ' + name + "Held." + channel});
        EXPECT_EQ(MelFloat("getAttr " + name + ".tg[0].tw"), 0.25);
        EXPECT_EQ(MelFloat("getAttr " + name + ".tg[1].tw"), 0);
    }
    const std::pair<std::string, std::vector<double>> values[] = {
        {"aim.o", {180, 90, -45}}, {"aim.a", {1, 2, 3}},      {"aim.u", {4, 5, 6}},
        {"normal.a", {7, 8, 9}},   {"normal.u", {3, 2, 1}},   {"orient.o", {0, 180, 0}},
        {"scale.o", {2, 3, 4}},    {"point.o", {10, 20, 30}}, {"tangent.a", {6, 5, 4}},
        {"tangent.u", {9, 8, 7}},
    };
    for (const auto& [plug, expected] : values)
        EXPECT_THAT(MelFloats("getAttr " + plug), FloatsNear(expected, 1e-4)) << plug;
    EXPECT_FALSE(MelInt("getAttr parent.v"));
    EXPECT_TRUE(MelInt("objExists \"parent|child|grandchild\""));
}

TEST_F(ImportConstraints, RenamedNodesAndHostileNamesReachTheRightNodes) {
    Mel("createNode transform -n first; createNode transform -n held;");
    Constrain<XPointConstraint>("x\"; delete held; \"", MakeBone("held"), {&first});
    Constrain<XPointConstraint>("|first|twin|pin", MakeBone("|first|twin", &first), {&second});
    Constrain<XPointConstraint>("|second|twin|pin", MakeBone("|second|twin", &second), {&first});
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_FALSE(GetPlug("held.tx").isConnected());
    EXPECT_TRUE(GetPlug("held1.tx").isConnected());
    ExpectConnections({"first1.pm[0] second|twin|pin.tg[0].tpm"});
    EXPECT_EQ(MelFloat("getAttr \"first1|twin|pin.w0\""), 0.25);
    EXPECT_EQ(MelFloat("getAttr \"second|twin|pin.w0\""), 0.25);
}

TEST_F(ImportConstraints, WhatMayaLacksIsLeftOutOrCostsAWarning) {
    XBase* const unbuilt = &Make<XIkChain>("unbuilt");
    Constrain<XPointConstraint>("partial", {unbuilt, &first, &second});
    XBone& orphan = MakeBone("orphan", &Constrain<XPointConstraint>("noTargets", {}));
    Constrain<XPointConstraint>("noObject", {&first, &second}).SetConstrained(nullptr);
    // The bone below the failed constraint is never built, and the Maya node of its name is another.
    Constrain<XPointConstraint>("onOrphan", {&first}).SetConstrained(&orphan);
    Constrain<XTangentConstraint>("refused", {&first});
    Mel("createNode transform -n orphan");
    ASSERT_TRUE(ImportModel());

    EXPECT_EQ(MelFloat("getAttr partial.firstW0"), 0);
    EXPECT_EQ(MelFloat("getAttr partial.secondW1"), -0.25);
    EXPECT_THAT(MelStrings("ls -type constraint"), ElementsAre("partial"));
    const std::string failed = "Failed to create constraint node ";
    EXPECT_THAT(shown.warnings, ElementsAre(failed + "noObject", failed + "noTargets", failed + "onOrphan",
                                            failed + "refused"));
    EXPECT_FALSE(GetPlug("orphan.tx").isConnected());
}

TEST_F(ImportConstraints, OtherKindsBecomeOneTransformEach) {
    MakeBone("below", &Constrain<XLookAtConstraint>("look", {&first}));
    MakeBone("beneath", &MakeBone<XPoleVectorConstraint>("pole"));
    ASSERT_TRUE(ImportModel());

    EXPECT_THAT(MadeNodes("transform"), testing::UnorderedElementsAre("first", "second", "lookHeld", "look",
                                                                      "below", "pole", "beneath"));
    const std::string unknown = "Unknown constraint type. Creating a transform instead";
    EXPECT_THAT(Complaints(), ElementsAre(unknown, unknown));
}

}  // namespace
}  // namespace YRT::Importer
