#include "Support/DynamicsCases.h"
#include "Support/ExportTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ExportDynamics : public ExportTest {
protected:
    void Set(const std::string& node, const DynamicsLines& lines) {
        for (const DynamicsLine& line : lines) {
            std::string script = "setAttr " + node + '.' + line.attribute;
            for (const double value : line.MayaValues()) script += ' ' + std::to_string(value);
            Mel(script);
        }
    }
    void MakeField(const FieldCase& field, const std::string& name) {
        Mel("createNode " + field.type + " -n " + name);
        for (const DynamicsLines& lines : {field.common, field.volume, field.own}) Set(name, lines);
    }
    void MakeFountain() { Mel("particle -n dust; emitter -n jet -pos 1 2 3; connectDynamic -em jet dust;"); }
};

TEST_F(ExportDynamics, EveryFieldHasItsValuesInEachVersion) {
    for (const FieldCase& field : FieldCases()) {
        SCOPED_TRACE(field.type);
        Mel("file -force -new");
        MakeField(field, "force");
        EXPECT_THAT(Chunk(ExportAndLoad("-yrt_version=3;"), field.chunk + " force"),
                    EndsWith(TextOf(field.common) + TextOf(field.own) + "}\n"));
        EXPECT_EQ(Get<YRT::XField>("force").GetMaxDistance(), 23);
        EXPECT_THAT(Chunk(ExportAndLoad(), field.chunk + " force"),
                    EndsWith(TextOf(field.common) + TextOf(field.volume) + TextOf(field.own) + "}\n"));
        EXPECT_EQ(Get<YRT::XField>("force").GetSectionRadius(), 27);
        EXPECT_EQ(log, "");
    }
}

TEST_F(ExportDynamics, VersionThreeKeepsOnlyTheLastPhaseOfTurbulence) {
    Mel("createNode turbulenceField -n stir; setAttr stir.frq 4;"
        "setAttr stir.phx 5; setAttr stir.phy 6; setAttr stir.phz 7;");
    EXPECT_THAT(ExportAndLoad("-yrt_version=3;"), HasSubstr("\tfrequency 4\n\tphase 7\n}"));
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XTurbulence>("stir").GetPhase(), (YRT::XVec3{5, 6, 7}));
}

TEST_F(ExportDynamics, OnlyTheDistancesAndSpeedsOfFieldsTakeTheMeanScale) {
    MakeFountain();
    Mel(R"(createNode airField -n wind; setAttr wind.max 10; setAttr wind.spd 5; setAttr wind.d 0 1 0;
           setAttr wind.vof 1 1 1; createNode newtonField -n pull; setAttr pull.min 4; setAttr pull.s 1 2 6;
           setAttr jet.max 10;)");
    ExportAndLoad("-scaling_factor=2;-remove_scale=1;");
    const auto& wind = Get<YRT::XAir>("wind");
    EXPECT_EQ(wind.GetMaxDistance(), 20);
    EXPECT_EQ(wind.GetSpeed(), 10);
    EXPECT_EQ(wind.GetDirection(), (YRT::XVec3{0, 1, 0}));
    EXPECT_EQ(wind.GetVolumeOffset(), (YRT::XVec3{1, 1, 1}));
    EXPECT_EQ(Get<YRT::XNewton>("pull").GetMinDistance(), 24);
    EXPECT_EQ(Get<YRT::XEmitter>("jet").GetMaxDistance(), 10);
}

TEST_F(ExportDynamics, AnEmitterHasItsValuesInEachVersion) {
    MakeFountain();
    Set("jet", EmissionLines());
    Set("jet", EmitterVolumeLines());
    std::string text = ExportAndLoad("-yrt_version=3;");
    const std::string emission = "\tshape " + IdOf("dustShape") + '\n' + TextOf(EmissionLines());
    EXPECT_THAT(Chunk(text, "EMITTER jet"), EndsWith(emission + "}\n"));
    EXPECT_THAT(Chunk(ExportAndLoad(), "EMITTER jet"),
                EndsWith(emission + "\temitter_type OMNI\n\temitter_object 0\n\temitter_transform 0\n" +
                         TextOf(EmitterVolumeLines()) + kFixedEmitterText + "}\n"));
    EXPECT_EQ(Get<YRT::XParticleShape>("dustShape").GetEmitter(0), &Get("jet"));
}

TEST_F(ExportDynamics, EnumsBecomeWordsAndUnknownNumbersTheDefaultWord) {
    const struct {
        std::string plug, keyword;
        std::vector<std::string> words;
    } cases[] = {
        {"jet.emt", "emitter_type", {"DIRECTIONAL", "OMNI", "GEOMETRY", "GEOMETRY", "VOLUME", "DIRECTIONAL"}},
        {"jet.vol", "volume_shape", {"CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS", "CUBE"}},
        {"dustShape.lfm", "lifespan_type", {"LIVE_FOREVER", "CONSTANT", "RANDOM", "LIVE_FOREVER"}},
        {"dustShape.prt",
         "particle_type",
         {"MULTI_POINT", "MULTI_STREAK", "NUMERIC", "POINT", "SPHERE", "SPRITES", "STREAK", "POINT_SPRITES"}},
    };
    MakeFountain();
    for (const auto& [plug, keyword, words] : cases) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            Mel("setAttr " + plug + ' ' + std::to_string(i));
            EXPECT_THAT(ExportAndLoad(), HasSubstr('\t' + keyword + ' ' + words[i] + '\n')) << plug << i;
        }
    }
}

TEST_F(ExportDynamics, ReferencesFindShapesWhoseShortNamesRepeat) {
    Mel(R"(polyCube -n decoy; polyCube -n box; rename decoyShape skin; rename boxShape skin;
           particle -n other; particle -n dust; rename otherShape cloud; rename dustShape cloud;
           emitter -n jet -type surface box; connectDynamic -em jet dust;)");
    ExportAndLoad();
    const auto& jet = Get<YRT::XEmitter>("jet");
    EXPECT_EQ(jet.GetEmitterTransform(), &Get("box"));
    EXPECT_EQ(jet.GetEmitterObject(), &Get("box|skin"));
    EXPECT_EQ(jet.GetShape(), &Get("dust|cloud"));
}

TEST_F(ExportDynamics, ParticlesListTheirFieldsOncePerConnection) {
    Mel(R"(particle -n dust; createNode dragField -n drag; createNode gravityField -n fall;
           connectDynamic -f fall -f drag -f fall dust; setAttr dustShape.depthSort 1;
           setAttr dustShape.lifespan 7; setAttr dustShape.lifespanRandom 2;)");
    std::string text = ExportAndLoad("-yrt_version=3;");
    const std::string fields =
        "\tfields 3\n\t\t" + IdOf("fall") + "\n\t\t" + IdOf("drag") + "\n\t\t" + IdOf("fall") + '\n';
    EXPECT_EQ(Chunk(text, "PARTICLE dustShape"),
              "PARTICLE dustShape\n{\n\tid " + IdOf("dustShape") + '\n' + fields + "}\n");
    text = ExportAndLoad();
    EXPECT_THAT(Chunk(text, "PARTICLE dustShape"),
                EndsWith("\tpoints 0\n\tdeformer_queue 0\n\tintermediate_object 0\n" + fields +
                         "\tdepth_sort 1\n\tlifespan_type LIVE_FOREVER\n\tlifespan 7\n\tlifespan_random 2\n"
                         "\tparticle_type POINT\n\tmaterial " +
                         IdOf("lambert1") + "\n}\n"));
}

TEST_F(ExportDynamics, CloudsPreferTheVolumeShader) {
    // The cube brings the second material into the file.
    Mel(R"(particle -n dust; polyCube -n box; shadingNode -asShader blinn -n fog;
           sets -renderable 1 -empty -n fogSG; connectAttr -f fog.outColor fogSG.surfaceShader;
           sets -fe fogSG box; setAttr dustShape.prt 8;)");
    const auto material = [&] {
        ExportAndLoad();
        return std::string(Get<YRT::XParticleShape>("dustShape").GetMaterial()->GetName());
    };
    EXPECT_EQ(material(), "lambert1");
    Mel("connectAttr fog.outColor initialParticleSE.volumeShader");
    EXPECT_EQ(material(), "fog");
    Mel("setAttr dustShape.prt 4");
    EXPECT_EQ(material(), "lambert1");
}

TEST_F(ExportDynamics, MissingAttributesAndSkippedNodesLeaveAFileThatLoads) {
    Mel(R"(createNode particle -n bare; emitter -n jet -pos 0 0 0; createNode dragField -n drag;
           connectDynamic -em jet -f drag bare;)");
    host::FailPlugRead("drag.sectionRadius");
    ExportAndLoad();
    EXPECT_EQ(Get<YRT::XParticleShape>("bare").GetLifespan(), 1);
    EXPECT_EQ(Get<YRT::XField>("drag").GetSectionRadius(), 0.5f);

    ExportAndLoad("-particles=0;-ascii=0;");
    EXPECT_EQ(Get<YRT::XEmitter>("jet").GetShape(), nullptr);
    ExportAndLoad("-selective=1;-field=0;-ascii=0;");
    EXPECT_EQ(Get<YRT::XParticleShape>("bare").GetField(0), &Get("drag"));
}

TEST_F(ExportDynamics, AnUnreadableFieldAndAnEmitterWithoutParticlesEndTheExport) {
    Mel("createNode airField");
    host::FailCall("MFnAirField::spread");
    EXPECT_FALSE(TryExport());
    host::ClearFailures();

    Mel("emitter -pos 0 0 0");
    EXPECT_FALSE(TryExport());
    EXPECT_THAT(shown.errors, Contains("Emitter not connected to a particle shape"));
}

TEST_F(ExportDynamics, TakesAndCyclesCarryTheAnimation) {
    MakeFountain();
    Mel("playbackOptions -min 1 -max 3; createNode airField -n wind; createNode turbulenceField -n stir;");
    for (const char* plug : {"wind.mag", "wind.spd", "wind.tx", "stir.phy", "jet.max", "jet.pcg"})
        Key(plug, 0, 1);
    for (const std::string form : {"", "-ascii=0;"}) {
        SCOPED_TRACE(form);
        ExportAndLoad(form + "-scaling_factor=2;-yrt_new_anims=1;");
        EXPECT_THAT(SamplesOf(InTake("wind", "magnitude")), ElementsAre(0, 0.5, 1));
        EXPECT_THAT(SamplesOf(InTake("wind", "speed")), ElementsAre(0, 1, 2));
        EXPECT_THAT(SamplesOf(InTake("stir", "phase")), ElementsAre(0, 0, 0, 0, 0.5, 0, 0, 1, 0));
        EXPECT_THAT(SamplesOf(InTake("jet", "max_distance")), ElementsAre(0, 0.5, 1));
        EXPECT_THAT(SamplesOf(InTake("jet", "particle_colour")),
                    ElementsAre(0.5, 0, 0.5, 1, 0.5, 0.5, 0.5, 1, 0.5, 1, 0.5, 1));

        ExportAndLoad(form + "-scaling_factor=2;");
        EXPECT_EQ(model.GetAnimCycle(0)->GetBoneAnimKeys(&Get("wind"))->GetTranslate()[2].x, 2);
    }
}

TEST_F(ExportDynamics, AnImportedSystemIsExportedAgain) {
    const FieldCase field = FieldCases().back();
    MakeField(field, "force");
    Mel(R"(particle -n dust; curve -n path -d 1 -p 0 0 0 -p 2 4 6; emitter -n jet -type curve path;
           connectDynamic -em jet -f force dust;)");
    Set("jet", EmissionLines());
    Export("-ascii=0;");

    ImportIntoNewScene();
    const std::string text = ExportAndLoad();

    EXPECT_THAT(shown.errors, IsEmpty());
    EXPECT_THAT(text, HasSubstr(TextOf(field.common) + TextOf(field.volume) + TextOf(field.own)));
    EXPECT_THAT(text, HasSubstr(TextOf(EmissionLines())));
    const auto& jet = Get<YRT::XEmitter>("jet");
    EXPECT_EQ(jet.GetEmitterObject(), &Get("curveShape1"));
    EXPECT_EQ(jet.GetEmitterTransform(), &Get("path"));
    EXPECT_EQ(jet.GetTranslate(true), (YRT::XVec3{1, 2, 3}));
    EXPECT_EQ(jet.GetShape(), &Get("dustShape"));
    EXPECT_EQ(jet.GetShape()->GetField(0), &Get("force"));
}

}  // namespace
