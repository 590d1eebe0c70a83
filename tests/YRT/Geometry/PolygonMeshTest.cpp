#include "Support/LibraryTest.h"

namespace YRT {
namespace {

class PolygonMesh : public LibraryTest {
protected:
    std::string sample = (LoadSample("Meshes"), SaveText(model));

    /// A record up to and including the name of the point index set.
    static Bytes Head() { return Bytes::Node("m", 1).U32(0, 0).U8(0).Str("p"); }
    XPolygonMesh* LoadRecord(const Bytes& record) {
        EXPECT_EQ(LoadBytes(Bytes::File().Chunk(166, record)), kSuccess) << log;
        return NodeCast<XPolygonMesh>(model.FindNode("m"));
    }
};

TEST_F(PolygonMesh, FindsItsSetsByNameAndUsage) {
    const auto& mesh = Get<XPolygonMesh>("polygons");
    EXPECT_EQ(mesh.GetPointIndexSet()->GetIndices(), (XIndexArray{0, 1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(mesh.GetNumUvSets(), 2);
    EXPECT_EQ(mesh.GetColourSet(1), nullptr);
    EXPECT_EQ(mesh.GetColourSet(0)->GetIndexSet(), nullptr);
    EXPECT_EQ(mesh.GetUvSet(0)->GetIndexSet()->GetName(), "uv");
    EXPECT_TRUE(mesh.HasUvSet("map1"));
    EXPECT_FALSE(mesh.HasUvSet("uv"));
    mesh.GetVertexSet("map1")->SetName("uv");
    EXPECT_TRUE(mesh.HasUvSet("uv") && !mesh.HasUvSet("map1"));

    qvtl::vector<XVec2> pairs;
    XVec3Array triples;
    EXPECT_TRUE(mesh.GetUvSet(0)->GetElements(pairs));
    EXPECT_FALSE(mesh.GetUvSet(1)->GetElements(pairs));
    EXPECT_TRUE(mesh.GetUvSet(1)->GetElements(triples));
    EXPECT_EQ(pairs, (qvtl::vector<XVec2>{{0, 0.5}, {1, 0.25}}));
    EXPECT_EQ(triples, (XVec3Array{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(PolygonMesh, KeepsARecordAsItIsAndPadsItsShortIndexSetInText) {
    Bytes record = Head().U32(2, 3, 2).U32(1).Str("p").U32(2, 7, 8);
    record.U32(1).Str("v").U32(1, 2, 9).Str("p").U32(2).F32(0.5, 4);
    XPolygonMesh* const mesh = LoadRecord(record);
    ASSERT_NE(mesh, nullptr) << log;
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(166, record).Get());
    EXPECT_THAT(SaveText(model), testing::HasSubstr("\t{\n\t\t7 8 0 \n\t\t0 0 \n\t}\n"));
    EXPECT_THAT(SaveText(model), testing::HasSubstr("num_elements 1\n\t\telement_size 2\n\t\tusage kNone\n"));
    EXPECT_EQ(mesh->CreateIndexSet("new")->GetIndices(), XIndexArray(5));
    EXPECT_EQ(mesh->CreateIndexSet("p"), mesh->GetPointIndexSet());
}

TEST_F(PolygonMesh, RefusesARecordWhoseCountsHaveNothingBehindThem) {
    const std::pair<Bytes, const char*> cases[] = {
        {Head().U32(2, 0x80000000, 0x80000003).U32(0, 0), "overflow"},
        {Head().U32(1, 1000000).U32(1).Str("p").U32(0).U32(0), "1000000 corners"},
        {Head().U32(0, 0, 1).Str("v").U32(2, 2, 3).Str("p").U32(3).F32(1, 2, 3), "found 3 floats"},
        {Head().U32(0, 0, 1).Str("v").U32(0x10000, 0x10000, 3).Str("p").U32(0), "found 0 floats"},
        {Head().U32(0, 0, 1).Str("v").U32(1000000, 0, 3).Str("p").U32(0), "1000000 elements"},
    };
    for (const auto& [record, reason] : cases) {
        EXPECT_EQ(LoadRecord(record), nullptr) << reason;
        EXPECT_THAT(log, testing::HasSubstr(reason));
    }
}

TEST_F(PolygonMesh, ReadsUsageWordsExactly) {
    const std::pair<const char*, XVertexSetUsage> cases[] = {{"kBiTangent", XVertexSetUsage::kBiNormal},
                                                             {"kbinormal", XVertexSetUsage::kNone},
                                                             {"kTBN", XVertexSetUsage{8}}};
    for (const auto& [word, usage] : cases) {
        ASSERT_EQ(LoadText(Replaced(sample, "kColour", word)), kSuccess) << log;
        EXPECT_EQ(Get<XPolygonMesh>("polygons").GetVertexSet("paint")->GetUsage(), usage) << word;
    }
}

TEST_F(PolygonMesh, TakesTheLastNamesakeForItsPointsInTextAndTheFirstInARecord) {
    // The point set's name now names both index sets: "0 1 1 0 / 1 0 1" first, "0 1 2 3 / 3 2 1" last.
    ASSERT_EQ(LoadText(Replaced(sample, "INDEX_SET \"uv\"", "INDEX_SET \"the points\"")), kSuccess) << log;
    const XIndexArray first{0, 1, 1, 0, 1, 0, 1}, last{0, 1, 2, 3, 3, 2, 1};
    EXPECT_EQ(Get<XPolygonMesh>("polygons").GetPointIndexSet()->GetIndices(), last);
    const std::string record = SaveBytes(model);
    model.Clear();
    ASSERT_EQ(LoadFile(model, record), kSuccess) << log;
    EXPECT_EQ(Get<XPolygonMesh>("polygons").GetPointIndexSet()->GetIndices(), first);
}

TEST_F(PolygonMesh, GivesACloneSetsOfItsOwnEvenWhenNamesRepeat) {
    auto& mesh = Get<XPolygonMesh>("polygons");
    mesh.GetIndexSet("uv")->SetName("the points");
    auto& clone = *NodeCast<XPolygonMesh>(mesh.Clone());
    mesh.Clear();

    ASSERT_EQ(clone.GetNumIndexSets(), 2);
    EXPECT_EQ(clone.GetPointIndexSet(), clone.GetIndexSetAt(1));
    EXPECT_EQ(clone.GetUvSet(0)->GetMesh(), &clone);
    EXPECT_EQ(clone.CreateIndexSet("new")->GetNumIndices(), 7);
    EXPECT_EQ(mesh.CreateIndexSet("new")->GetNumIndices(), 0);
    EXPECT_FALSE(mesh.SetPointIndexSet(clone.GetPointIndexSet()));
    EXPECT_THAT(SaveText(model), testing::HasSubstr("\tpoint_index_set \"none\"\n"));
}

}  // namespace
}  // namespace YRT
