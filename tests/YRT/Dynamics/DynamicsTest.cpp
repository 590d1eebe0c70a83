#include "Support/SampleTest.h"

namespace YRT {
namespace {

using Dynamics = LibraryTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Dynamics, EmitterRecordHasItsOwnOrder) {
    ASSERT_EQ(LoadSample("Dynamics"), kSuccess) << log;
    Bytes record = BoneRecord("emitter", 4).U32(1).F32(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1).U32(3, 1, 2, 5);
    record.F32(12, 13, 14, 15, 1, 16).F32(21, 22, 19, 20, 17, 18).F32(23, 24, 25, 26, 27);
    const Bytes particles = Bytes::Node("sparks", 1)
                                .U32(1)
                                .F32(1, 2, 3)
                                .U32(0)
                                .U8(1)
                                .U32(3, 3, 2, 3)
                                .U8(1)
                                .U32(2)
                                .F32(2.5, 0.5)
                                .U32(5);
    const Bytes air = BoneRecord("air", 2)
                          .F32(2, 3, 4)
                          .U8(1, 1)
                          .U32(1)
                          .U8(1)
                          .F32(5, 6, 7, 1.5, 0.25)
                          .F32(8, 9, 10, 11, 12)
                          .U8(1, 0)
                          .F32(13)
                          .U8(1);

    const std::string bytes = SaveBytes(model);
    EXPECT_THAT(bytes, HasSubstr(Bytes().Chunk(101, record).Get()));
    EXPECT_THAT(bytes, HasSubstr(Bytes().Chunk(40, particles).Chunk(105, air).Get()));
}

TEST_F(Dynamics, PropertyIdsNameTheRightValues) {
    ASSERT_EQ(LoadSample("Dynamics"), kSuccess) << log;
    const struct {
        const char* node;
        int id;
        float value;
    } cases[] = {
        {"air", 56, 2},         {"air", 58, 4},         {"air", 64, 0.25},      {"air", 65, 1.5},
        {"air", 67, 11},        {"air", 68, 13},        {"air", 73, 12},        {"volumeAxis", 68, 11},
        {"volumeAxis", 73, 15}, {"volumeAxis", 76, 16}, {"volumeAxis", 78, 24}, {"emitter", 56, 2},
        {"emitter", 60, 8},     {"emitter", 67, 15},    {"emitter", 69, 17},    {"emitter", 73, 21},
        {"emitter", 79, 27},    {"sparks", 8, 2.5},
    };
    for (const auto& [node, id, expected] : cases) {
        float value = 0;
        EXPECT_TRUE(Get(node).GetProperties()->GetFloat(&Get(node), id, value));
        EXPECT_EQ(value, expected) << node << ' ' << id;
    }

    auto& emitter = Get<XEmitter>("emitter");
    EXPECT_FALSE(XEmitterProperties().SetInt(&emitter, 62, 4));
    EXPECT_FALSE(XEmitterProperties().SetInt(&emitter, 65, -1));
    EXPECT_TRUE(XEmitterProperties().SetInt(&emitter, 65, 6));
    EXPECT_EQ(emitter.GetVolumeShape(), XEmitter::kGrid);
    EXPECT_TRUE(XFieldProperties().SetFloat(&Get("air"), 65, 10));
    EXPECT_EQ(Get<XField>("air").GetSweepAngle(), 6.2831855f);
}

class DynamicsSample : public SampleTest {
protected:
    DynamicsSample() : SampleTest("Dynamics.yrt") {}
};

// Takes store these ids, and the kinds order their fields differently in the file.
TEST_F(DynamicsSample, GivesEachValueThroughItsProperty) {
    const std::string field =
        "magnitude/1=2 attenuation/1=3 max_distance/1=4 use_max_distance/1=true per_vertex/1=true shapes/4 "
        "volume_exclusion/0=true volume_offset/0=(5 6 7) section_radius/0=0.25 sweep_angle/0=1.5 ";
    const struct {
        const char* node;
        int first;
        std::string properties;
    } cases[] = {
        {"sparks", 4,
         "emitters/4 fields/4 depth_sort/0=true lifespan_type/0=2i lifespan/0=2.5 lifespan_random/0=0.5 "
         "particle_type/0=5i"},
        {"air", 56,
         field + "volume_type/0=1i speed/1=11 spread/1=13 direction/1=(8 9 10) enable_spread/1=true "
                 "component_only/1=false inherit_rotation/1=true inherit_velocity/1=12"},
        {"drag", 66, "volume_type/0=2i direction/1=(8 9 10) use_direction/1=true"},
        {"gravity", 66, "volume_type/0=3i direction/1=(8 9 10)"},
        {"newton", 66, "volume_type/0=4i min_distance/1=8"},
        {"radial", 66, "volume_type/0=5i radial_type/1=0.75"},
        {"turbulence", 66, "volume_type/0=0i frequency/1=8 phase/1=(9 10 11)"},
        {"uniform", 67, "direction/1=(8 9 10)"},
        {"volumeAxis", 67,
         "direction/1=(8 9 10) directional_speed/1=11 invert_attenuation/1=true speed_along_axis/1=12 "
         "speed_around_axis/1=13 speed_away_from_axis/1=14 speed_away_from_center/1=15 "
         "turbulence_frequency/1=(18 19 20) turbulence_offset/1=(21 22 23) turbulence/1=16 "
         "turbulence_speed/1=17 detail_turbulence/1=24"},
        {"vortex", 63,
         "volume_offset/0=(5 6 7) section_radius/0=0.25 sweep_angle/0=1.5 volume_type/0=1i "
         "axis/1=(8 9 10)"},
        {"emitter", 56,
         "rate/0=2 max_distance/1=3 min_distance/1=4 direction/1=(5 6 7) spread/1=8 particle_colour/1 "
         "emitter_type/1=3i emitter_object/1>sparks emitter_transform/1>air volume_shape/1=5i "
         "volume_offset/1=(12 13 14) volume_sweep/1=15 inner_radius/1=16 speed/1=17 speed_random/1=18 "
         "size/1=19 size_random/1=20 mass/1=21 mass_random/1=22 alpha/1=23 alpha_random/1=24 "
         "hue_offset/1=25 saturation_offset/1=26 luminance_offset/1=27"},
    };
    for (const auto& [node, first, properties] : cases) EXPECT_EQ(ListProperties(node, first), properties);
}

TEST_F(Dynamics, LinksAreRebuiltOnceHoweverOftenTheModelLoads) {
    ASSERT_EQ(LoadSample("Dynamics"), kSuccess) << log;
    ASSERT_EQ(LoadFile(model, Header()), kSuccess);
    EXPECT_EQ(Get<XParticleShape>("sparks").GetNumEmitters(), 1);
    EXPECT_EQ(Get<XParticleShape>("sparks").GetEmitter(0), &Get("emitter"));
    EXPECT_EQ(Get<XField>("air").GetNumShapes(), 1);
    EXPECT_EQ(Get<XField>("drag").GetNumShapes(), 2);  // the particle shape names it twice

    EXPECT_TRUE(Get("gravity").NodeDeath(1));
    EXPECT_TRUE(Get("drag").NodeDeath(1));
    EXPECT_FALSE(Get("air").NodeDeath(1));
    EXPECT_FALSE(Get("emitter").NodeDeath(1));
}

// Only emitters and particle shapes name what they are linked to; the other side is found on loading, in
// the model's order of names.
TEST_F(Dynamics, LinksAreFoundFromTheOtherSideInNameOrder) {
    auto &late = Make<XEmitter>("late"), &early = Make<XEmitter>("early");
    auto &first = Make<XParticleShape>("first"), &second = Make<XParticleShape>("second");
    auto& wind = Make<XAir>("wind");
    first.SetFields({&wind});
    second.SetFields({&wind});
    ASSERT_TRUE(early.SetShape(&first) && late.SetShape(&first));
    const std::string text = SaveText(model);
    EXPECT_THAT(text, testing::Not(HasSubstr("emitters")));

    ASSERT_EQ(LoadText(text), kSuccess) << log;
    const auto& particles = Get<XParticleShape>("first");
    ASSERT_EQ(particles.GetNumEmitters(), 2);
    EXPECT_EQ(particles.GetEmitter(0), &Get("early"));
    EXPECT_EQ(particles.GetEmitter(1), &Get("late"));
    EXPECT_EQ(Get<XParticleShape>("second").GetNumEmitters(), 0);
    const auto& field = Get<XField>("wind");
    ASSERT_EQ(field.GetNumShapes(), 2);
    EXPECT_EQ(field.GetShape(0), &Get("first"));
    EXPECT_EQ(field.GetShape(1), &Get("second"));
}

TEST_F(Dynamics, OlderFilesStopEarlyAndHaveOnePhase) {
    ASSERT_EQ(LoadText("PARTICLE p { id 1 fields 1 2 }\nTURBULENCE_FIELD t { id 2" + BoneLines(3) +
                           "magnitude 2 attenuation 0 max_distance 4 use_max_distance 1 per_vertex 0 "
                           "frequency 5 phase 6 }\n"
                           "EMITTER e { id 3" +
                           BoneLines(3) +
                           "shape 1 rate 7 max_distance 0 min_distance 0 direction 0 0 1 spread 0 "
                           "particle_colour 1 0 0 }\n",
                       3),
              kSuccess)
        << log;
    EXPECT_EQ(Get<XTurbulence>("t").GetPhase(), (XVec3{6, 6, 6}));
    EXPECT_EQ(Get<XTurbulence>("t").GetShape(0), &Get("p"));
    EXPECT_EQ(Get<XEmitter>("e").GetParticleColour(), (XRgba{1, 0, 0, 1}));
    EXPECT_EQ(Get<XEmitter>("e").GetMass(), 1);

    const Bytes particles = Bytes::Node("p", 1).U32(0, 0).U8(0).U32(2, 1, 2);
    const Bytes emitter = BoneRecord("e", 3, 3).U32(1).F32(7, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0.5);
    ASSERT_EQ(LoadBytes(Bytes::File(3)
                            .Chunk(40, particles)
                            .Chunk(110, BoneRecord("t", 2, 3).F32(2, 0, 4).U8(1, 0).F32(5, 6))
                            .Chunk(101, emitter)),
              kSuccess)
        << log;
    EXPECT_EQ(Get<XTurbulence>("t").GetPhase(), (XVec3{6, 6, 6}));
    EXPECT_EQ(Get<XTurbulence>("t").GetShape(0), &Get("p"));
    EXPECT_EQ(Get<XParticleShape>("p").GetLifespan(), 1);
    EXPECT_EQ(Get<XEmitter>("e").GetRate(), 7);
    EXPECT_EQ(Get<XEmitter>("e").GetParticleColour(), (XRgba{1, 0, 0, 0.5}));
    EXPECT_EQ(Get<XEmitter>("e").GetMass(), 1);
}

TEST_F(Dynamics, UnknownWordsWarnAndGiveTheFirst) {
    ASSERT_EQ(LoadSample("Dynamics"), kSuccess) << log;
    std::string text = SaveText(model);
    for (const auto& [from, to] :
         {std::pair{"RANDOM", "SOON"}, {"DISC", "BLOB"}, {"CYLINDER", "EGG"}, {"type VOLUME", "type FOG"}})
        text = Replaced(text, from, to);
    ASSERT_EQ(LoadText(text), kSuccess);
    EXPECT_EQ(
        log,
        "Warning : Unknown lifespan type when loading XParticleShape \"sparks\". Defaulting to kLiveForever\n"
        "Warning : Unknown volume type for XField - \"EGG\"\n"
        "Warning : Unknown emitter type, \"FOG\" when reading chunk \"emitter\"\n"
        "Warning : Unknown volume type, \"BLOB\" when reading chunk \"emitter\"\n");
    EXPECT_EQ(Get<XEmitter>("emitter").GetEmitterType(), XEmitter::kOmni);
    EXPECT_EQ(Get<XEmitter>("emitter").GetVolumeShape(), XEmitter::kCube);
}

// The object and its transform are set as a pair: either alone leaves both unset.
TEST_F(Dynamics, EmitterSetsItsObjectAndTransformTogether) {
    auto& emitter = Make<XEmitter>("emitter");
    auto &mesh = Make<XPolygonMesh>("mesh"), &other = Make<XPolygonMesh>("other");
    auto& bone = Make<XBone>("bone");
    const XBaseProperties& properties = *emitter.GetProperties();
    const auto pair = [&emitter] {
        return std::pair{emitter.GetEmitterObject(), emitter.GetEmitterTransform()};
    };
    using Pair = std::pair<XGeometry*, XBone*>;

    EXPECT_TRUE(properties.SetNode(&emitter, 63, &mesh));
    EXPECT_TRUE(properties.SetNode(&emitter, 64, &bone));
    EXPECT_EQ(pair(), Pair());

    ASSERT_TRUE(emitter.SetEmitterObject(&mesh, &bone));
    EXPECT_EQ(pair(), Pair(&mesh, &bone));
    EXPECT_TRUE(properties.SetNode(&emitter, 63, &other));
    EXPECT_EQ(pair(), Pair(&other, &bone));

    XModel elsewhere;
    EXPECT_FALSE(emitter.SetEmitterObject(elsewhere.CreateNode<XPolygonMesh>(), &bone));
    EXPECT_EQ(pair(), Pair(&other, &bone));
    EXPECT_TRUE(emitter.SetEmitterObject(&mesh, nullptr));
    EXPECT_EQ(pair(), Pair());
}

TEST_F(Dynamics, FieldActsOnGeometriesAndKeepsItsSweepInATurn) {
    auto& field = Make<XVortex>("field");
    auto& a = Make<XParticleShape>("a");
    auto& b = Make<XPolygonMesh>("b");
    const XBaseProperties& properties = *field.GetProperties();
    const auto shapes = [&] {
        XNodeList nodes{&field};
        EXPECT_TRUE(properties.GetNodeList(&field, 61, nodes));
        return nodes;
    };
    EXPECT_FALSE(field.AddShape(&Make<XBone>("bone")) || field.AddShape(nullptr) || field.RemoveShape(0));
    EXPECT_TRUE(properties.SetNodeList(&field, 61, {&a, nullptr, &Get("bone"), &b, &a}));
    EXPECT_THAT(shapes(), ElementsAre(&a, &b, &a));
    EXPECT_TRUE(field.RemoveShape(1));
    EXPECT_THAT(shapes(), ElementsAre(&a, &a));

    for (const auto& [angle, kept] : {std::pair{7.f, 6.2831855f}, {-1.f, 0.f}, {3.f, 3.f}}) {
        field.SetSweepAngle(angle);
        EXPECT_EQ(field.GetSweepAngle(), kept) << angle;
    }
}

TEST_F(Dynamics, CloningAnEmitterUnderItsOwnFieldEnds) {
    auto& emitter = Make<XEmitter>("emitter");
    auto& particles = Make<XParticleShape>("particles");
    auto& field = Make<XDrag>("field");
    emitter.SetShape(&particles);
    particles.SetFields({&field});
    field.AddChild(&emitter);

    const auto* const clone = NodeCast<XEmitter>(emitter.Clone());
    EXPECT_EQ(clone->GetShape(), &Get("particles1"));
    EXPECT_EQ(clone->GetShape()->GetField(0), &Get("field1"));
    EXPECT_EQ(model.GetNodes().size(), 6);
}

}  // namespace
}  // namespace YRT
