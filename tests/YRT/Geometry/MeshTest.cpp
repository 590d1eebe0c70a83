#include "Support/LibraryTest.h"

namespace YRT {
namespace {

class Mesh : public LibraryTest {
protected:
    std::string sample = (LoadSample("Meshes"), SaveText(model));
};

TEST_F(Mesh, HandsOutItsFacesAndColours) {
    const auto& mesh = Get<XMesh>("mesh");
    XIndexArray corners;
    for (const XMeshFace& face : mesh.GetFaces()) Append(corners, face.GetNumVertices());
    EXPECT_EQ(corners, (XIndexArray{3, 4}));
    const XMeshFace quad = mesh.GetFaces()[1];
    EXPECT_EQ((XIndexArray{quad.GetPointIndex(0), quad.GetNormalIndex(0), quad.GetUvIndex(0, 0)}),
              (XIndexArray{3, 1, 0}));
    EXPECT_EQ(mesh.GetFaces()[0].GetUvIndex(2, 1), 0xFFFFFFFF);
    EXPECT_EQ(mesh.GetUvCoords(1)[0], (XVec2{0.5, 0.125}));
    EXPECT_TRUE(mesh.HasUvSet("light map"));
    EXPECT_FALSE(mesh.HasUvSet("Map1"));
    Get<XMesh>(mesh.GetName()).SetUvSetName(0, "Map1");
    EXPECT_TRUE(mesh.HasUvSet("Map1"));

    const XMeshVertexColours* const colours = mesh.GetVertexColours();
    ASSERT_EQ(colours, &Get("colours"));
    EXPECT_STREQ(colours->GetColourSetName(0), "baked light");
    EXPECT_EQ(colours->GetColourSetName(1), nullptr);
    EXPECT_EQ(colours->GetFaceColourIndices(0, 0).size(), 3);
    EXPECT_TRUE(colours->GetFaceColourIndices(0, 2).empty());
}

TEST_F(Mesh, LaysOutItsRecordAndThatOfItsColours) {
    model.Clear();
    auto& mesh = Make<XMesh>("m");
    mesh.SetNormals({{0, 0, 1}});
    mesh.AddUvSet("uv", {{0.5, 1}});
    mesh.AddFace({{1, 2, {3}}, {4, 5, {6}}});
    XColourSet set{"c", {{1, 2, 3, 4}}, {}};
    set.faces.Add(2)[1] = 9;
    auto& colours = Make<XMeshVertexColours>("c");
    colours.SetMesh(&mesh);
    colours.AddColourSet(set);

    Bytes record = Bytes::Node("m", 1).U32(0, 0).U8(0).U32(1).F32(0, 0, 1);
    record.U16(1).U32(1).Str("uv").U32(1).F32(0.5, 1).U16(1, 2).U32(1, 2, 1, 3, 4, 5, 1, 6);
    const Bytes painted = Bytes::Node("c", 2).U32(1, 1).Str("c").U32(1).F32(1, 2, 3, 4).U32(1, 2, 0, 9);
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(28, record).Chunk(163, painted).Get());
}

TEST_F(Mesh, WritesReadableTextForARecordOfUnevenLists) {
    // Two uv sets with one name; a face of two corners, with three uv indices and with none.
    Bytes record = Bytes::Node("m", 1).U32(0, 0).U8(0).U32(0).U16(2).U32(1).Str("a").U32(0, 0);
    record.U16(1, 2).U32(1, 2, 3, 7, 8, 9).U32(4, 5, 0);
    ASSERT_EQ(LoadBytes(Bytes::File().Chunk(28, record)), kSuccess) << log;
    const std::string text = SaveText(model);
    EXPECT_THAT(text, testing::EndsWith("\tface_count 1\n\ttex_coords \"a\" 0\n\ttex_coords \"\" 0\n"
                                        "\tFACE 3\n\t\t1 2 7 8\n\t\t4 5 0 0\n\t\t4 5 0 0\n}\n"));
    ASSERT_EQ(LoadText(Replaced(text, "FACE 3", "face 2")), kSuccess) << log;
    EXPECT_EQ(SaveText(model), text);
}

TEST_F(Mesh, FailsABinarySaveThatSixteenBitsCannotCount) {
    void (*const fillers[])(XMesh&, std::size_t) = {
        [](XMesh& mesh, std::size_t count) {
            while (mesh.GetNumFaces() < count) mesh.AddFace({});
        },
        [](XMesh& mesh, std::size_t count) {
            while (mesh.GetNumUvSets() < count) mesh.AddUvSet("", {});
        },
        [](XMesh& mesh, std::size_t count) { mesh.AddFace(qvtl::vector<XMeshFaceVertex>(count)); },
    };
    model.GetSaveFlags().Unset(kSaveAscii);
    for (const auto fill : fillers) {
        model.Clear();
        auto& mesh = Make<XMesh>("m");
        fill(mesh, 65535);
        EXPECT_EQ(model.Save(folder.Path("a.yrt")), kSuccess);
        fill(mesh, 65536);
        EXPECT_EQ(model.Save(folder.Path("a.yrt")), kReadWriteError);
    }
    EXPECT_THAT(log, testing::HasSubstr("at most 65535 faces, not 65536"));
}

TEST_F(Mesh, ReadsSetNamesAsOneTokenOrUpToTheClosingQuote) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(" a b ")", " a b "}, {R"("")", ""}, {"<map>", "map"}, {R"("a"b")", "a\"b"}};
    for (const auto& [text, name] : cases) {
        ASSERT_EQ(LoadText(Replaced(sample, "\"map1\"", text)), kSuccess) << log;
        ASSERT_EQ(LoadText(SaveText(model)), kSuccess) << log;
        EXPECT_EQ(Get<XMesh>("mesh").GetUvSetName(0), name);
    }
}

TEST_F(Mesh, TakesItsColoursAlongIntoAClone) {
    auto& mesh = Get<XMesh>("mesh");
    auto& colours = Get<XMeshVertexColours>("colours");
    const auto* const clone = NodeCast<XMesh>(mesh.Clone());
    ASSERT_EQ(clone->GetVertexColours(), &Get("colours1"));
    EXPECT_EQ(clone->GetVertexColours()->GetMesh(), clone);

    model.SetNodeName(colours.Clone(), "a");
    EXPECT_EQ(mesh.GetVertexColours(), &Get("a"));
    Get<XMeshVertexColours>("a").SetMesh(&Get("polygons"));
    EXPECT_EQ(mesh.GetVertexColours(), &colours);

    EXPECT_TRUE(colours.NodeDeath(clone->GetID()));
    EXPECT_FALSE(colours.NodeDeath(mesh.GetID()));
    EXPECT_EQ(colours.GetMesh(), &mesh);
}

}  // namespace
}  // namespace YRT
