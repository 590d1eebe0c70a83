#include "Support/LibraryTest.h"

namespace YRT {
namespace {

using Model = LibraryTest;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> NamesOf(const XNodeList& nodes) {
    std::vector<std::string> names;
    for (const XBase* node : nodes) names.emplace_back(node->GetName());
    return names;
}

TEST_F(Model, GivesTheFirstFreeName) {
    XBase* nodes[12];
    for (XBase*& node : nodes) node = model.CreateNode(XFn::kBone);
    EXPECT_EQ(model.SetNodeName(nodes[10], "my bone"), "my_bone");
    EXPECT_EQ(model.SetNodeName(nodes[0], "my\tbone"), "my_bone1");
    EXPECT_EQ(model.SetNodeName(nodes[10], "my_bone"), "my_bone2");  // its own name counts as held
    EXPECT_EQ(model.FindNode("my_bone"), nullptr);
    EXPECT_EQ(model.SetNodeName(nullptr, "a"), "");
    for (const char* name : {"node1", "node11", "node13"})
        EXPECT_STREQ(model.CreateNode(XFn::kBone)->GetName(), name);

    EXPECT_EQ(model.CreateNode(XFn::kShape), nullptr);
    EXPECT_THAT(log, HasSubstr("Could not create type shape. "));
    EXPECT_EQ(model.CreateNode(XFn::kBone)->GetID(), 16);
}

TEST_F(Model, FindsEveryNodeAfterManyRenames) {
    std::vector<XBase*> nodes(3000);
    for (XBase*& node : nodes) node = model.CreateNode(XFn::kLocator);
    for (std::size_t i = 0; i < nodes.size(); i += 2) model.SetNodeName(nodes[i], "renamed");
    for (XBase* node : nodes) ASSERT_EQ(model.FindNode(node->GetName()), node);
    EXPECT_EQ(model.FindNode("node2999"), nullptr);
    EXPECT_STREQ(nodes[2998]->GetName(), "renamed1499");
    EXPECT_EQ(model.GetNodes().size(), nodes.size());
}

TEST_F(Model, ListsInByteOrder) {
    Make<XJoint>("node2");
    Make<XBone>("node10");
    Make<XObjectSet>("Set");
    XNodeList nodes;
    model.List(nodes, XFn::kBase);
    EXPECT_THAT(NamesOf(nodes), ElementsAre("Set", "node10", "node2"));
    model.List(nodes, XFn::kBone, true);
    EXPECT_THAT(NamesOf(nodes), ElementsAre("node10"));
    EXPECT_FALSE(model.List(nodes, XFn::kShape));
}

TEST_F(Model, KeepsLoadedNodesWhoseNameOrIdIsHeld) {
    ASSERT_EQ(LoadText("DISPLAY_LAYER a { id 7 num_items 0 }\nRENDER_LAYER \"a/\" { id 7 num_items 0 }\n"
                       "DISPLAY_LAYER zero { id 0 num_items 0 }\n"),
              kSuccess);
    EXPECT_EQ(model.FindNode(7), &Get<XDisplayLayer>("a"));
    EXPECT_THAT(log, HasSubstr("Two nodes have the id 7: it finds \"a\", never \"a1\""));
    EXPECT_EQ(model.FindNode(XNodeId{0}), nullptr);
    model.SetNodeName(&Get<XRenderLayer>("a1"), "b");
    EXPECT_EQ(SaveText(model),
              "DISPLAY_LAYER a\n{\n\tid 7\n\tnum_items 0\n}\nRENDER_LAYER b\n{\n\tid 7\n\tnum_items 0\n}\n");
    EXPECT_EQ(model.CreateNode(XFn::kBone)->GetID(), 8);
}

TEST_F(Model, ServesTheNodeItselfWhenAnotherHoldsItsId) {
    const std::string body =
        " { id 5 points 0 deformer_queue 0 intermediate_object 0 curve_type 0 degree 3 knots 1 ";
    ASSERT_EQ(LoadText("NURBS_CURVE a" + body + "1 }\nNURBS_CURVE b" + body + "2 }\n"), kSuccess) << log;
    XFloatArray knots;
    EXPECT_TRUE(Get("b").GetProperty(6, knots));
    EXPECT_EQ(knots, XFloatArray{2});
    const XNurbsCurve outside(&model);
    EXPECT_TRUE(outside.GetProperty(6, knots));
    EXPECT_TRUE(knots.empty());
}

TEST_F(Model, SavesGroupByGroupAsTheFlagsSay) {
    Make<XObjectSet>("a");
    Make<XSkinCluster>("b");
    Make<XBone>("c");
    Make<XLocator>("d");
    Make<XLambert>("e");
    Make<XTexture>("f");
    Make<XTexPlacement2D>("g");
    const auto savedNames = [&] {
        std::string names;
        const std::string text = SaveText(model);
        for (std::size_t at = 0; (at = text.find("\n{\n", at + 1)) != std::string::npos;)
            names += text[at - 1];
        return names;
    };
    EXPECT_EQ(savedNames(), "gfedcba");
    model.GetSaveFlags().Unset(kSaveBones | kSaveTextures);
    EXPECT_EQ(savedNames(), "edba");
    model.GetSaveFlags().Unset(kSaveShapes | kSaveMaterials | kSaveDeformers);
    EXPECT_EQ(savedNames(), "a");
}

TEST_F(Model, AFailedSaveLeavesTheEarlierFile) {
    const std::string path = folder.Write("scene.yrt", "earlier");
    Make<XObjectSet>("a/b").SetAnnotation(std::string(65536, 'x'));
    model.GetSaveFlags().Unset(kSaveAscii);
    EXPECT_EQ(model.Save(path), kReadWriteError);
    EXPECT_EQ(folder.Read("scene.yrt"), "earlier");
    EXPECT_THAT(folder.Names(), ElementsAre("scene.yrt"));

    Get<XObjectSet>("a/b").SetAnnotation("");
    EXPECT_EQ(SaveBytes(model), Bytes::File().Chunk(22, Bytes::Node("ab", 1).U32(0).Str("")).Get());
    EXPECT_STREQ(Get("a/b").GetName(), "a/b");

    EXPECT_EQ(model.Save(folder.Path("no/such.yrt")), kCannotOpen);
    for (const bool ascii : {false, true}) {
        ascii ? model.GetSaveFlags().Set(kSaveAscii) : model.GetSaveFlags().Unset(kSaveAscii);
        if (kFullDevice) {
            log.clear();
            EXPECT_EQ(model.Save(kFullDevice), kReadWriteError) << ascii;
            EXPECT_THAT(
                log, HasSubstr("Could not write \"" + std::string(kFullDevice) + "\": " + kFullDeviceWords))
                << ascii;
            // Into an open file the few bytes wait in its buffer, and only their flush fails.
            if (!ascii) {
                const FilePtr full(std::fopen(kFullDevice, "wb"));
                ASSERT_TRUE(full);
                EXPECT_EQ(model.SaveBin(full.get()), kReadWriteError);
            }
        }
    }
    UnregisterTypes();
    EXPECT_EQ(model.Save(path), kReadWriteError);
}

TEST_F(Model, CollectionsHoldEachNodeOfTheModelOnce) {
    XModel other;
    auto& layer = Make<XDisplayLayer>("layer");
    auto &a = Make<XBone>("a"), &b = Make<XBone>("b");
    layer.SetItems({&b, nullptr, other.CreateNode(XFn::kBone), &a, &b});
    XNodeList items{&layer};
    layer.GetItems(items);
    EXPECT_THAT(items, ElementsAre(&b, &a));
    layer.NodeDeath(b.GetID());
    EXPECT_EQ(layer.GetItem(0), &a);
    EXPECT_EQ(layer.GetItem(1), nullptr);
}

TEST_F(Model, CollectionsCopyTheItemsOfAnyCollection) {
    auto &a = Make<XBone>("a"), &b = Make<XBone>("b");
    auto& set = Make<XObjectSet>("set");
    set.SetItems({&a, &b});
    set.SetAnnotation("note");
    auto& layer = Make<XDisplayLayer>("layer");
    auto& render = Make<XRenderLayer>("render");
    auto& other = Make<XObjectSet>("other");
    other.SetAnnotation("kept");
    layer.Copy(&set);
    render.Copy(&layer);
    other.Copy(&render);
    layer.Copy(&a);  // no collection: nothing to take
    for (const XNodeCollection* copy :
         std::initializer_list<const XNodeCollection*>{&layer, &render, &other}) {
        XNodeList items;
        copy->GetItems(items);
        EXPECT_THAT(items, ElementsAre(&a, &b)) << copy->GetName();
    }
    EXPECT_STREQ(other.GetAnnotation(), "kept");
    other.Copy(&set);
    EXPECT_STREQ(other.GetAnnotation(), "note");
}

TEST_F(Model, ReleasesUserDataWithItsNode) {
    struct Record : XUserData {
        Record(XBase* owner, int& counter) : XUserData(owner, "note"), released(counter) {}
        void Release() override {
            ++released;
            delete this;
        }
        int& released;
    };
    int released = 0;
    XBase& node = Make<XBone>("a");
    auto* const first = new Record(&Make<XBone>("earlier"), released);
    EXPECT_TRUE(node.AddUserData(first));
    EXPECT_EQ(Get("earlier").GetUserData("note"), nullptr);
    const Record refused(&node, released);  // outlives the node, so it must not refer to it
    EXPECT_EQ(refused.GetOwner(), nullptr);
    EXPECT_EQ(log, "Error : User data of type note already added to node a\n");
    EXPECT_EQ(node.GetUserData("note"), first);
    model.Clear();
    EXPECT_EQ(released, 1);
}

TEST_F(Model, RegistryAnswersWithAndWithoutTypes) {
    EXPECT_STREQ(GetChunkName(86), "BONE");
    EXPECT_STREQ(GetChunkName(162), "INFO");
    EXPECT_STREQ(GetChunkName(25), "");
    EXPECT_EQ(GetTypeFromChunkName("MESH"), 28);
    EXPECT_EQ(GetTypeFromChunkName("mesh"), 0);
    EXPECT_EQ(CreateNodeByChunkName("", &model), nullptr);
    EXPECT_FALSE(XTypeRegistry::RegisterCreator(std::make_unique<IXCreateBase_XBone>()));
    EXPECT_EQ(log, "Error : Type info clashes with previous entry \n");

    int classes = 0, abstract = 0;
    for (XFn::Type type = 0; type <= XFn::kInvalid; ++type) {
        const IXCreateBase* const factory = XTypeRegistry::FindCreator(type);
        if (!factory) continue;
        ++classes;
        const std::unique_ptr<XBase> node = factory->Create(&model);
        abstract += !node;
        EXPECT_TRUE(!node || node->GetApiType() == type);
    }
    EXPECT_EQ(classes, 109);
    EXPECT_EQ(abstract, 19);

    UnregisterTypes();
    EXPECT_STREQ(GetTypeName(86), "invalid");
    EXPECT_EQ(GetTypeFromChunkName("MESH"), 173);
    EXPECT_EQ(model.CreateNode(XFn::kBone), nullptr);
}

TEST_F(Model, HandsOtherExtensionsToTheirReader) {
    struct Reader : XFileReader {
        bool Read(const std::string&, XModel* into) override {
            return into->CreateNode(XFn::kBone) != nullptr;
        }
        bool IsReady() const override { return true; }
    };
    EXPECT_EQ(model.Load("scene.OBJ"), kNotThisFormat);
    XTypeRegistry::RegisterFileReader("obj", std::make_unique<Reader>());
    EXPECT_EQ(model.Load("scene.OBJ"), kSuccess);
    EXPECT_EQ(model.GetNodes().size(), 1);
    EXPECT_EQ(model.Load("rt"), kNotThisFormat);
    EXPECT_EQ(model.Load(folder.Path("missingYLT")), kCannotOpen);
}

}  // namespace
}  // namespace YRT
