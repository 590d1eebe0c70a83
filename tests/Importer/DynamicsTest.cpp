#include <map>

#include "Support/DynamicsCases.h"
#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ImportDynamics : public ImportTest {
protected:
    MStatus ImportBone(const std::string& head, const std::string& lines) {
        Mel("file -force -new");
        return ImportText(head + "\n{\n\tid 1\n" + FileText::BoneLines() + lines + "}\n");
    }
    void ExpectValues(const std::string& node, const DynamicsLines& lines) {
        for (const DynamicsLine& line : lines) {
            if (line.keyword == "inherit_velocity") continue;  // not imported
            EXPECT_THAT(MelFloats("getAttr " + node + '.' + line.attribute),
                        FloatsNear(line.MayaValues(), 1e-4))
                << line.keyword;
        }
    }
    void ExpectConnections(std::initializer_list<std::string> connections) {
        for (const std::string& ends : connections) EXPECT_EQ(MelInt("isConnected " + ends), 1) << ends;
    }

    XParticleShape& MakeParticles(const std::string& name) {
        return MakeShape<XParticleShape>(name, MakeBone(name + "Place"));
    }
    XEmitter& MakeEmitterOn(const XGeometry& geometry, XBone& transform) {
        XEmitter& emitter = MakeBone<XEmitter>("jet", &transform);
        emitter.SetEmitterType(XEmitter::kFromGeometry);
        emitter.SetEmitterObject(&geometry, &transform);
        return emitter;
    }
};

TEST_F(ImportDynamics, EveryFieldArrivesWithItsValues) {
    std::vector<FieldCase> cases = FieldCases();
    cases.push_back({"turbulenceField",
                     "TURBULENCE_FIELD",
                     cases[0].common,
                     cases[0].volume,
                     {{"frequency", "4", "frq"}, {"phase", "5 6 7", "phy", {6}}}});
    for (const FieldCase& field : cases) {
        SCOPED_TRACE(field.type);
        ASSERT_TRUE(ImportBone(field.chunk + " group|force",
                               TextOf(field.common) + TextOf(field.volume) + TextOf(field.own)));
        EXPECT_EQ(MelString("nodeType force"), field.type);
        for (const DynamicsLines& lines : {field.common, field.volume, field.own})
            ExpectValues("force", lines);
    }
    ExpectValues("force", {{"phase", "5", "phx"}, {"phase", "7", "phz"}});
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ImportDynamics, AnEmitterArrivesWithItsValues) {
    const struct {
        std::string type, volume;
        int mayaType, mayaVolume;
    } cases[] = {{"OMNI", "SPHERE", 1, 1},
                 {"DIRECTIONAL", "TORUS", 0, 4},
                 {"GEOMETRY", "DISC", 2, 0},
                 {"VOLUME", "GRID", 4, 0}};
    for (const auto& [type, volume, mayaType, mayaVolume] : cases) {
        SCOPED_TRACE(type);
        DynamicsLines volumeLines = EmitterVolumeLines();
        volumeLines[0] = {"volume_shape", volume, "vol", {static_cast<double>(mayaVolume)}};
        ASSERT_TRUE(ImportBone("EMITTER jet", "\tshape 0\n" + TextOf(EmissionLines()) + "\temitter_type " +
                                                  type + "\n\temitter_object 0\n\temitter_transform 0\n" +
                                                  TextOf(volumeLines) + kFixedEmitterText));
        EXPECT_EQ(MelInt("getAttr jet.emitterType"), mayaType);
        ExpectValues("jet", EmissionLines());
        ExpectValues("jet", volumeLines);
        EXPECT_THAT(MelStrings("ls -type geoConnector"), IsEmpty());
    }
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ImportDynamics, ATakeKeysTheChannelsOfEveryKind) {
    XBase &jet = MakeBone<XEmitter>("jet"), &wind = MakeBone<XAir>("wind"),
          &stir = MakeBone<XTurbulence>("stir"), &swirl = MakeBone<XVolumeAxis>("swirl");
    const struct {
        XBase& node;
        std::string channel;
        std::uint32_t width;
        std::string attribute;  // of a wider channel, the one that takes the second number
    } cases[] = {
        {jet, "rate", 1, "rate"},
        {jet, "max_distance", 1, "maxDistance"},
        {jet, "min_distance", 1, "minDistance"},
        {jet, "direction", 3, "directionY"},
        {jet, "particle_colour", 4, "particleColorG"},
        {wind, "magnitude", 1, "magnitude"},
        {wind, "attenuation", 1, "attenuation"},
        {wind, "max_distance", 1, "maxDistance"},
        {wind, "speed", 1, "speed"},
        {wind, "spread", 1, "spread"},
        {wind, "direction", 3, "directionY"},
        {wind, "translate", 3, "translateY"},
        {stir, "frequency", 1, "frequency"},
        {stir, "phase", 3, "phaseY"},
        {swirl, "directional_speed", 1, "directionalSpeed"},
        {swirl, "direction", 3, "directionY"},
        {MakeBone<XDrag>("drag"), "direction", 3, "directionY"},
        {MakeBone<XGravity>("fall"), "direction", 3, "directionY"},
        {MakeBone<XUniform>("push"), "direction", 3, "directionY"},
        {MakeBone<XNewton>("pull"), "min_distance", 1, "minDistance"},
        {MakeBone<XRadial>("burst"), "radial_type", 1, "radialType"},
        {MakeBone<XVortex>("spin"), "axis", 3, "axisY"},
    };
    XAnimationTake& take = Make<XAnimationTake>("take");
    take.SetStartTime(0);
    take.SetEndTime(1);
    take.SetFramesPerSecond(24);
    std::map<const XBase*, XTakeNode*> records;
    float value = 10;
    for (const auto& [node, channel, width, attribute] : cases) {
        XTakeNode*& record = records[&node];
        if (!record) record = take.AddAnimatedNode(&node);
        XFloatArray samples;
        samples.resize(2 * width);
        samples[width == 1 ? 1 : width + 1] = ++value;
        record->AddAttribute(channel, width).AddSampledStream().SetSamples(std::move(samples));
    }

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    value = 10;
    for (const auto& [node, channel, width, attribute] : cases) {
        const std::string plug = std::string(node.GetName()) + '.' + attribute;
        EXPECT_EQ(MelFloat("getAttr -t 0 " + plug), 0) << plug;
        EXPECT_NEAR(MelFloat("getAttr -t 1 " + plug), ++value, 1e-4) << plug;
    }
}

TEST_F(ImportDynamics, ASystemIsWiredElementByElement) {
    XParticleShape &dust = MakeParticles("dust"), &smoke = MakeParticles("smoke");
    XGravity& fall = MakeBone<XGravity>("fall", &MakeBone("group"));
    MakeBone<XEmitter>("one", &fall).SetShape(&dust);
    MakeBone<XEmitter>("two").SetShape(&dust);
    XNodeList fields;
    Append(fields, static_cast<XBase*>(&fall));
    dust.SetFields(fields);
    smoke.SetFields(fields);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("objExists \"|group|fall|one\""), 1);
    EXPECT_EQ(MelInt("objExists \"|dustPlace|dust\""), 1);
    ExpectConnections({"time1.outTime two.currentTime", "time1.outTime smoke.currentTime",
                       "one.output[0] dust.newParticles[0]", "two.output[0] dust.newParticles[1]",
                       "dust.isFull two.isFull[0]", "dust.timeStepSize two.deltaTime[0]",
                       "dust.inheritFactor two.inheritFactor[0]", "dust.startTime two.startTime[0]",
                       "dust.seed[1] two.seed[0]", "dust.fieldData fall.inputData[0]",
                       "smoke.ppFieldData[0] fall.inputPPData[1]",
                       "fall.outputForce[1] smoke.inputForce[0]"});
}

TEST_F(ImportDynamics, WhatCannotBeConnectedCostsAWarningAndNothingElse) {
    XParticleShape& dust = MakeParticles("dust");
    // A child of what is never built has no Maya node, and it comes first in the list.
    XBone& unbuilt = MakeBone<XAir>("broken");
    MakeBone<XEmitter>("first", &unbuilt).SetShape(&dust);
    MakeBone<XEmitter>("second").SetShape(&dust);
    XNodeList fields;
    Append(fields, static_cast<XBase*>(&MakeBone("noField")));
    dust.SetFields(fields);
    host::FailCall("MFnDagNode::create", 0, 1);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, ElementsAre("Failed to create transform node broken",
                                            "Could not connect particle emitter to time",
                                            "Could not connect emitter to particle shape",
                                            "Could not connect field to particle shape"));
    ExpectConnections({"time1.outTime second.currentTime", "second.output[0] dust.newParticles[0]"});
}

TEST_F(ImportDynamics, AnEmitterIsFedByItsOwnInstanceOfACurve) {
    // Both parents are called "place", so only the object tells them apart.
    XBone& first = MakeBone("a|place", &MakeBone("a"));
    XBone& second = MakeBone("b|place", &MakeBone("b"));
    XBezierCurve& curve = MakeShape<XBezierCurve>("path", first);
    XVec3Array points;
    for (const float x : {0.f, 1.f, 2.f, 3.f}) Append(points, {x, 0, 0});
    curve.SetPoints(std::move(points));
    model.CreateInstance(&second, &curve);
    MakeEmitterOn(curve, second);

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("getAttr jet.emitterType"), 3);
    ExpectConnections(
        {"path.message geoConnector1.owner", "path.local geoConnector1.localGeometry",
         "path.worldMatrix[1] geoConnector1.worldMatrix", "geoConnector1.sweptGeometry jet.sweptGeometry",
         "geoConnector1.ownerVelocities jet.ownerVelData", "geoConnector1.ownerPositions jet.ownerPosData",
         "geoConnector1.ownerCentroidLocal jet.translate", "geoConnector1.ownerCentroid jet.ownerCentroid"});
}

TEST_F(ImportDynamics, AnEmitterOnGeometryThatIsNotBuiltStaysUnfed) {
    MakeEmitterOn(Make<XMesh>("loose"), MakeBone("place"));
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(shown.warnings, testing::Contains("Could not connect emitter to geometry loose"));
}

TEST_F(ImportDynamics, AnEmitterOnAShapeWithoutALocalPlugIsAFailure) {
    XBone& place = MakeBone("place");
    MakeEmitterOn(MakeMesh("floor", place), place);
    EXPECT_FALSE(ImportModel());
    EXPECT_THAT(shown.errors, testing::Not(IsEmpty()));
    EXPECT_EQ(MelInt("getAttr jet.emitterType"), 2);
}

}  // namespace
}  // namespace YRT::Importer
