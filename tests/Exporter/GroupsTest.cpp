#include "Support/ExportTest.h"

namespace {

class GroupsTest : public ExportTest {
protected:
    // Two of the members share a short name.
    GroupsTest() {
        Mel(R"(createNode transform -n a; createNode transform -n b;
               createNode transform -n tip -p a; createNode transform -n tip -p b;
               sets -n parts "b|tip" "a"; setAttr -type "string" parts.annotation "two \"odd\"\nlines";
               select "a|tip" "b|tip"; createDisplayLayer -n tips -noRecurse;
               select b; createRenderLayer -n beauty -noRecurse;
               sets -empty -n hollow; createDisplayLayer -empty -n blank;)");
    }
};

TEST_F(GroupsTest, ListTheIdsOfTheirMembers) {
    const std::string text = ExportAndLoad();
    const auto item = [&](const char* name) { return "\t\t" + IdOf(name) + '\n'; };
    const auto head = [&](const std::string& chunk, const char* name) {
        return chunk + ' ' + name + "\n{\n\tid " + IdOf(name) + "\n\tnum_items ";
    };
    EXPECT_EQ(Chunk(text, "OBJECT_SET parts"), head("OBJECT_SET", "parts") + "2\n" + item("b|tip") +
                                                   item("a") + "\tannotation \"two \"odd\" lines\"\n}\n");
    EXPECT_EQ(Chunk(text, "DISPLAY_LAYER tips"),
              head("DISPLAY_LAYER", "tips") + "2\n" + item("a|tip") + item("b|tip") + "}\n");
    EXPECT_EQ(Chunk(text, "RENDER_LAYER beauty"), head("RENDER_LAYER", "beauty") + "1\n" + item("b") + "}\n");
    for (const char* name : {"hollow", "blank", "defaultLayer", "defaultRenderLayer"})
        EXPECT_FALSE(model.FindNode(name)) << name;
}

TEST_F(GroupsTest, FollowTheirOptions) {
    const std::pair<std::string, const char*> groups[] = {
        {"-sets", "parts"}, {"-layers", "tips"}, {"-rlayers", "beauty"}};
    for (const auto& [off, dropped] : groups) {
        ExportAndLoad(off + "=0;");
        for (const auto& [flag, name] : groups)
            EXPECT_EQ(model.FindNode(name) != nullptr, flag != off) << off << ' ' << name;
    }
}

TEST_F(GroupsTest, ASelectionBringsItsLayersButNotItsSets) {
    Mel("select a b");
    ASSERT_TRUE(TryExportSelection());
    LoadScene();
    EXPECT_NE(IdOf("beauty"), "0");
    EXPECT_FALSE(model.FindNode("tips"));
    EXPECT_FALSE(model.FindNode("parts"));
}

}  // namespace
