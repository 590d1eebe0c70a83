#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using Definitions = LibraryTest;
using testing::HasSubstr;

std::string NewNodeText(const std::string& base) {
    return "NEW_NODE\n{\n\tbase_type " + base + "\n\ttype_name fx\n\theader X\n}\n";
}

TEST_F(Definitions, CustomNodesBehaveAsTheirBase) {
    const struct {
        const char* word;
        XFn::Type proxy, base;
        std::unique_ptr<XBase> model;
    } cases[] = {
        {"none", 1, 0, std::make_unique<XBase>(&model)},
        {"material", 17, 7, std::make_unique<XMaterial>(&model)},
        {"object", 85, 25, std::make_unique<XShape>(&model)},
        {"light", 84, 76, std::make_unique<XLight>(&model)},
        {"transform", 88, 86, std::make_unique<XBone>(&model)},
        {"emitter", 102, 101, std::make_unique<XEmitter>(&model)},
        {"field", 104, 103, std::make_unique<XField>(&model)},
        {"deformer", 115, 114, std::make_unique<XDeformer>(&model)},
        {"anim", 134, 0, std::make_unique<XBase>(&model)},
        {"hw_shader", 19, 18, std::make_unique<XHwShaderNode>(&model)},
    };
    for (const auto& [word, proxy, base, plain] : cases) {
        std::ostringstream body;
        {
            TextWriter out(body);
            plain->WriteChunk(out);
        }
        const std::string text = NewNodeText(word) + "X a\n{\n\tid 1\n" + body.str();
        ASSERT_EQ(LoadText(text + "\tits own { text\n}\n"), kSuccess) << word << log;
        EXPECT_EQ(Get("a").GetApiType(), proxy);
        EXPECT_TRUE(Get("a").HasFn(base));
        EXPECT_EQ(Get("a").GetProperties(), plain->GetProperties());
        EXPECT_STREQ(Get("a").GetDefinition()->GetTypeName(), "fx");
        EXPECT_EQ(SaveText(model), text + "}\n");
    }
}

TEST_F(Definitions, OnlyTheDeclarationSurvivesTheBinaryForm) {
    ASSERT_EQ(LoadText(NewNodeText("shader") + NewNodeText("light") + "X a { id 1 }\n"), kSuccess);
    Get<PxNode>("a").SetBodyText("\tsize 2");
    EXPECT_EQ(SaveText(model), NewNodeText("none") + "X a\n{\n\tid 1\n\tsize 2\n}\n");

    const Bytes file =
        Bytes::File().Chunk(4097, Bytes().Str("X").Str("fx").U32(0)).Chunk(1, Bytes::Node("a", 1));
    EXPECT_EQ(SaveBytes(model), file.Get());
    ASSERT_EQ(LoadBytes(file), kSuccess);
    EXPECT_EQ(SaveText(model), NewNodeText("none"));

    ASSERT_EQ(LoadBytes(Bytes::File().Chunk(4097, Bytes().Str("X").Str("fx").U32(7))), kSuccess);
    EXPECT_EQ(LoadFile(model, Header() + "X a { id 1 }\n"), kSuccess);
    EXPECT_THAT(log, HasSubstr("Dumping Unknown Chunk: header: X"));
}

TEST_F(Definitions, InheritedNodesKeepTheirTypeOverSeveralLoads) {
    const std::string text =
        "INHERITED_NODE\n{\n\tbase_type RENDER_LAYER\n\theader PASS\n}\nPASS a\n{\n\tid 1\n\tnum_items "
        "0\n}\n";
    ASSERT_EQ(LoadText(text), kSuccess) << log;
    EXPECT_EQ(SaveText(model), text);
    const auto file = [](unsigned base, const char* header, const char* node) {
        return Bytes::File()
            .Chunk(4096, Bytes().U32(base).Str(header))
            .Chunk(0xD000, Bytes::Node(node, 1).U32(0))
            .Get();
    };
    EXPECT_EQ(SaveBytes(model), file(21, "PASS", "a"));

    ASSERT_EQ(LoadFile(model, file(20, "GROUP", "b")), kSuccess);
    EXPECT_EQ(Get<XDisplayLayer>("b").GetInheritedNode()->GetTypeId(), 0xD001);

    // A header that would read back as another class is not used.
    ASSERT_EQ(LoadFile(model, file(20, "PASS", "c")), kSuccess);
    EXPECT_THAT(SaveText(model), HasSubstr("GROUP b\n{\n\tid 1\n\tnum_items 0\n}\nDISPLAY_LAYER c\n"));

    ASSERT_EQ(LoadFile(model, file(0xD000, "SELF", "d")), kSuccess);
    EXPECT_EQ(model.FindNode("d"), nullptr);
}

TEST_F(Definitions, BadInheritedDeclarationsEndTheLoad) {
    EXPECT_EQ(LoadText("INHERITED_NODE { base_type NONE header A }\n"), kReadWriteError);
    EXPECT_EQ(LoadText("INHERITED_NODE { base_type MESH header BONE }\n"), kReadWriteError);
    EXPECT_THAT(log, HasSubstr("The inherited node type cannot use a reserved chunk name"));
}

TEST_F(Definitions, TheBinaryFormHolds4096InheritedTypes) {
    std::string text;
    for (int i = 0; i <= 4096; ++i)
        text += "INHERITED_NODE { base_type RENDER_LAYER header P" + std::to_string(i) + " }\n";
    model.GetSaveFlags().Unset(kSaveAscii);
    for (const auto& [keyword, result] : {std::pair{"P4095", kSuccess}, {"P4096", kReadWriteError}}) {
        ASSERT_EQ(LoadText(text + keyword + " a { id 1 num_items 0 }\n"), kSuccess);
        EXPECT_EQ(model.Save(folder.Path("out.yrt")), result);
    }
}

}  // namespace
}  // namespace YRT
