#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using Dynamics = LibraryTest;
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

    ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(110, BoneRecord("t", 2, 3).F32(2, 0, 4).U8(1, 0).F32(5, 6))),
              kSuccess);
    EXPECT_EQ(Get<XTurbulence>("t").GetPhase(), (XVec3{6, 6, 6}));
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
