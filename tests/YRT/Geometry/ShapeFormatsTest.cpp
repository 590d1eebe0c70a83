// What a round trip of the samples cannot see, for all the kinds of shape.

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using ShapeFormats = LibraryTest;

TEST_F(ShapeFormats, RecordsHoldTheirFieldsInOrder) {
    const auto light = [](int ambient, int diffuse, int specular) {
        return Bytes().F32(0.1, 0.2, 0.3, 2, 0.4, 0.5, 0.6).U8(ambient, diffuse, specular);
    };
    const auto geometry = [] { return Bytes().U32(1).F32(1, 2, 3).U32(0).U8(1); };
    Bytes volume = light(0, 1, 1).U8(0, 1).F32(3, 4, 5, 6, 7, 8, 9);
    volume.U8(1).U32(1).F32(0.1, 0.2, 0.3, 0.4).U32(2).F32(0.5);
    volume.U8(0).U32(3).F32(7, 8, 9).U32(1, 3, 0).F32(0, 0.25, 1);
    Bytes spot = light(1, 1, 0).U8(1, 0).F32(3, 4, 5, 6, 7, 8, 9, 10);
    spot.U8(1).F32(11, 12, 13, 14).U8(1).F32(15, 16, 17, 18, 19, 20);
    Bytes surface = geometry().U16(5, 6).U8(1, 2, 1).U32(1, 1, 1);
    surface.U32(2).F32(0, 1).U32(2).F32(0.25, 0.5).U32(4).F32(0, 0, 1, 1).U32(1);
    surface.U32(1).F32(5, 6, 7).U32(2).F32(3, 4).U32(2).U32(1);
    surface.U8(3, 4).U32(2).F32(7, 8).U32(1).F32(9);

    const struct {
        const char *sample, *node;
        unsigned type;
        Bytes fields;
    } cases[] = {
        {"Lights", "ambient", 77, light(1, 0, 0).F32(3).U8(1).F32(4)},
        {"Lights", "spot", 82, spot},
        {"Lights", "volume", 83, volume},
        {"Parametrics", "nurbsCurve", 34, geometry().U32(2).U16(3).U32(4).F32(0, 0, 1, 1.5)},
        {"Parametrics", "nurbsSurface", 39, surface},
        {"SimpleShapes", "camera", 43, Bytes().F32(2, 3, 4, 5, 6)},
        {"SimpleShapes", "collisionCapsule", 54, Bytes().F32(8, 9, 2, 3)},
        {"SimpleShapes", "collisionMesh", 57, Bytes().F32(8, 9).U32(2).F32(1, 2, 3, 4, 5, 6).U32(3, 1, 0, 7)},
        {"SimpleShapes", "volumeCylinder", 164, Bytes().F32(2, 3)},
    };
    for (const auto& [sample, name, type, fields] : cases) {
        ASSERT_EQ(LoadSample(sample), kSuccess) << log;
        if (auto* body = NodeCast<XCollisionObject>(&Get(name))) {
            body->SetGravityScale(8);
            body->SetMass(9);
        }
        const Bytes chunk = Bytes().Chunk(type, Bytes::Node(name, Get(name).GetID()).Raw(fields.Get()));
        EXPECT_THAT(SaveBytes(model), testing::HasSubstr(chunk.Get())) << name;
    }
}

TEST_F(ShapeFormats, FloatPropertiesComeInTheOrderOfTheirIdsWithTheirDefaults) {
    const auto floatsOf = [](const XBase& node) {
        std::vector<float> floats;
        for (int id = 1; id <= node.GetProperties()->GetNumProperties(); ++id) {
            if (float value = 0; node.GetProperties()->GetFloat(&node, id, value)) floats.push_back(value);
        }
        return floats;
    };
    const float door = 0.349066f;
    const struct {
        const char *sample, *node;
        std::vector<float> loaded, defaults;
    } cases[] = {
        {"Lights", "ambient", {2, 3, 4}, {1, 0, 100}},
        {"Lights", "directional", {2, 3, 4, 5, 6, 7, 8}, {1, 0, 0, 1, 512, 0.01f, 0}},
        {"Lights", "volume", {2, 3, 4, 5, 6, 7, 8, 9}, {1, 0, 0, 1, 512, 0.01f, 360, 0}},
        {"Lights",
         "spot",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 0, 0, 1, 512, 0.01f, 0.698132f, 0, 0, door, door, door, door, 1, 2, 3, 6, 8, 10}},
        {"SimpleShapes", "camera", {2, 3, 4, 5, 6}, {1.5, 0.1f, 1000, 0.950022f, 0.660595f}},
        {"SimpleShapes", "collisionBox", {1, 1, 2, 3, 4}, {1, 1, 1, 1, 1}},
        {"SimpleShapes", "collisionCapsule", {1, 1, 3, 2}, {1, 1, 1, 1}},
        {"SimpleShapes", "collisionCone", {1, 1, 2, 3}, {1, 1, 0.785398f, 1}},
        {"SimpleShapes", "collisionCylinder", {1, 1, 3, 2}, {1, 1, 1, 1}},
        {"SimpleShapes", "volumeBox", {2, 3, 4}, {1, 1, 1}},
        {"SimpleShapes", "volumeCone", {2, 3}, {0.785398f, 1}},
        {"SimpleShapes", "volumeCylinder", {2, 3}, {1, 1}},
    };
    for (const auto& [sample, name, loaded, defaults] : cases) {
        ASSERT_EQ(LoadSample(sample), kSuccess) << log;
        EXPECT_EQ(floatsOf(Get(name)), loaded) << name;
        EXPECT_EQ(floatsOf(*model.CreateNode(Get(name).GetApiType())), defaults) << name;
    }
}

TEST_F(ShapeFormats, MalformedTextFailsWithItsReason) {
    const struct {
        const char *sample, *from, *to, *reason;
    } cases[] = {
        {"Meshes", "face_count 2", "face_count -1", "cannot hold"},
        {"Meshes", "normal_count 2", "normal_count 99999999", "cannot hold"},
        {"Meshes", "FACE 4", "FACE 99999999", "cannot hold"},
        {"Meshes", "\"map1\"", "\"map1", "closing quote"},
        {"Meshes", "\"map1\"", "\"", "closing quote"},
        {"Meshes", "\"baked light\"", "x", "set name in quotes"},
        {"Meshes", "faces 2", "faces -2", "cannot hold"},
        {"Meshes", "{\n\t\t4", "{ 2", "Poly count data contains a poly with less than 3 sides!"},
        {"Meshes", "{\n\t\t4", "{ -1", "overflow"},
        {"Meshes", "{\n\t\t4", "{ 99999999", "cannot hold"},
        {"Meshes", "element_size 2", "element_size 2147483648", "cannot hold"},
        {"Parametrics", "0 0 1 1.5", "0 x", "Warning : YRT::XNurbsCurve::ReadChunk >> unexpected File-IO"},
        {"Parametrics", "num_regions 0", "num_regions 1 }", "Expected region got }"},
        {"Parametrics", "num_curves 1", "num_curves -1", "cannot hold"},
        {"Lights", "smooth", "Smooth", R"("smooth" or "spline" got: "Smooth")"},
        {"Lights", "linear", "cubic", "or \"spline\"\tgot: \"cubic\""},
        {"Lights", "count 3", "count -3", "cannot hold"},
        {"SimpleShapes", "num_points 2", "num_points -2", "whilst reading vertex data"},
        {"SimpleShapes", "num_indices 3", "num_indices 4", "whilst reading indices"},
    };
    for (const auto& [sample, from, to, reason] : cases) {
        ASSERT_EQ(LoadSample(sample), kSuccess) << log;
        log.clear();
        EXPECT_EQ(LoadText(Replaced(SaveText(model), from, to)), kReadWriteError) << to;
        EXPECT_THAT(log, testing::HasSubstr(reason)) << to;
    }
}

}  // namespace
}  // namespace YRT
