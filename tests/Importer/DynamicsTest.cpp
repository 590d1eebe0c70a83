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

    XParticleShape& MakeParticles(const std::string& name) {
        return MakeShape<XParticleShape>(name, MakeBone(name + "Place"));
    }
    XEmitter& MakeEmitterOn(const XGeometry& geometry, XBone& transform, const std::string& name = "jet") {
        XEmitter& emitter = MakeBone<XEmitter>(name, &transform);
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
    XBezierCurve& curve = MakeCurve("path", first);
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

TEST_F(ImportDynamics, AGeometryThatCannotFeedItsEmitterEndsTheImportNamingBoth) {
    XBone& place = MakeBone("place");
    MakeEmitterOn(MakeShape<XParticleShape>("sparks", place), place, "fountain");

    EXPECT_EQ(ImportModel(), MS::kInvalidParameter);
    ASSERT_THAT(shown.errors, testing::SizeIs(3));
    EXPECT_EQ(shown.errors[0],
              "Could not feed emitter fountain from sparks: no plug \"sparks.local\" "
              "(kInvalidParameter): An argument is not valid");
    EXPECT_EQ(SourceName("geoConnector1.owner"), "sparks.message");
}

TEST_F(ImportDynamics, AShapeWithoutALocalPlugFeedsItsEmitterFromItsOwnOutput) {
    XBone& place = MakeBone("place");
    MakeEmitterOn(MakeMesh("floor", place), place);
    XLattice& cage = MakeLattice("cage", Make<XFFD>("ffd"));
    MakeEmitterOn(cage, *NodeCast<XBone>(model.FindNode("cage")), "spray");

    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelInt("getAttr jet.emitterType"), 2);
    ExpectConnections(
        {"cageShape.latticeOutput geoConnector1.localGeometry", "floor.outMesh geoConnector2.localGeometry"});
    EXPECT_THAT(MelFloats("getAttr jet.translate"), FloatsNear({0.5, 0.5, 0}));
}

}  // namespace
}  // namespace YRT::Importer
