#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const host::NodeTypes kCustomImportTypes{
    {.name = "shotNote", .fn = MFn::kPluginDependNode, .attributes = {host::attr::Float("size", "s", 1)}},
    {.name = "shotBlob", .base = "shape", .fn = MFn::kPluginShape},
};

class ImportCustomNodes : public ImportTest {
protected:
    /// The declaration of a type, and one node of it.
    static std::string Custom(const std::string& base, const std::string& type, const std::string& name,
                              int id, const std::string& tail = "") {
        const std::string header = "CUSTOM_" + std::to_string(id);
        return "NEW_NODE\n{\nbase_type " + base + "\ntype_name " + type + "\nheader " + header + "\n}\n" +
               header + ' ' + name + "\n{\nid " + std::to_string(id) + '\n' + tail + "}\n";
    }
    /// A transform with an instance of each shape.
    static std::string Holder(const std::string& name, int id, std::initializer_list<int> shapes) {
        return "BONE " + name + "\n{\nid " + std::to_string(id) + '\n' + FileText::HolderLines(shapes) +
               "}\n";
    }
};

TEST_F(ImportCustomNodes, ANodeOfAKnownTypeIsBuiltForTheLaterSteps) {
    ASSERT_TRUE(ImportText(Custom("none", "shotNote", "note", 1, "EXTRA_ATTRIBUTES\n{\nsize float 4\n}\n") +
                           Custom("none", "noSuchType", "lost", 2) +
                           "OBJECT_SET notes\n{\nid 3\nnum_items 2 1 2\nannotation \"\"\n}\n"));
    EXPECT_THAT(Complaints(), ElementsAre("Failed to create custom node lost"));
    EXPECT_EQ(MelInt("objExists lost"), 0);
    EXPECT_EQ(MelString("nodeType note"), "shotNote");
    EXPECT_EQ(MelFloat("getAttr note.size"), 4);
    EXPECT_THAT(MelStrings("sets -q notes"), ElementsAre("note"));
}

TEST_F(ImportCustomNodes, AShapeHasItsTypeOrElseIsALocator) {
    ASSERT_TRUE(ImportText(Custom("object", "shotBlob", "|left|blob", 1) +
                           Custom("object", "noSuchType", "unknown", 2) +
                           Custom("object", "shotNote", "shapeless", 3) + Holder("left", 4, {1, 2, 3}) +
                           Holder("right", 5, {1})));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_EQ(MelString("nodeType \"left|blob\""), "shotBlob");
    EXPECT_EQ(GetNode("right|blob"), GetNode("left|blob"));
    EXPECT_EQ(MelString("nodeType \"left|unknown\""), "locator");
    EXPECT_EQ(MelString("nodeType \"left|shapeless\""), "locator");
}

TEST_F(ImportCustomNodes, AShapeThatCannotBeBuiltCostsAWarning) {
    const std::string lonely = Custom("object", "shotBlob", "alone", 1);
    ASSERT_TRUE(ImportText(lonely));
    host::FailCall("MFnDagNode::create");
    ASSERT_TRUE(ImportText(lonely + Holder("holder", 2, {1})));

    EXPECT_THAT(shown.warnings,
                ElementsAre("Failed to create shape node alone", "Failed to create shape node alone"));
    EXPECT_THAT(MadeNodes("shape"), IsEmpty());
}

}  // namespace
}  // namespace YRT::Importer
