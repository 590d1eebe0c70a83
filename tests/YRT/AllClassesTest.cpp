// What holds for every node class. A class joins by being registered, and by having a node with
// distinct values in one of the files in Samples/, which are written by hand as a save writes them.

#include <filesystem>
#include <fstream>
#include <map>

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

std::vector<XFn::Type> ConcreteTypes() {
    std::vector<XFn::Type> types;
    for (XFn::Type type = 0; type < XFn::kInvalid; ++type) {
        if (XTypeRegistry::FindCreator(type) && *GetChunkName(type) != '\0') types.push_back(type);
    }
    return types;
}

std::vector<XBase*> NodesAndCycles(const XModel& model) {
    std::vector<XBase*> nodes = model.GetNodes();
    for (std::size_t i = 0; i < model.GetNumAnimCycles(); ++i) nodes.push_back(model.GetAnimCycle(i));
    return nodes;
}

/// A node's text without its head, which holds its name and id.
std::string BodyOf(const XBase& node) {
    std::ostringstream stream;
    TextWriter out(stream);
    EXPECT_TRUE(node.WriteChunk(out) && out.Flush());
    const std::string text = stream.str();
    return node.HasFn(XFn::kAnimCycle) ? text.substr(text.find('{')) : text;
}

/// Gets a property as a `Value` and, where it can be set, sets it to that again.
template <class Value, auto Getter, auto Setter>
bool Serves(XBase& node, int id) {
    const XBaseProperties& properties = *node.GetProperties();
    Value value{}, again{};
    if (!(properties.*Getter)(&node, id, value)) return false;
    EXPECT_FALSE((properties.*Getter)(nullptr, id, again));
    const bool set = (properties.*Setter)(&node, id, value);
    EXPECT_FALSE(set && (properties.GetPropertyFlags(id) & kPropReadOnly));
    EXPECT_TRUE((properties.*Getter)(&node, id, again));
    EXPECT_TRUE(value == again || !(value == value));  // a limit that is not set is a NaN
    return true;
}

/// Whether `properties` gets or sets the property on `node` as a `Value`.
template <class Value, auto Getter, auto Setter>
bool Answers(const XBaseProperties& properties, XBase& node, int id) {
    Value value{};
    return (properties.*Getter)(&node, id, value) || (properties.*Setter)(&node, id, value);
}

struct TypedOperation {
    PropertyType type;
    bool (*serves)(XBase& node, int id);
    bool (*answers)(const XBaseProperties& properties, XBase& node, int id);
};

#define SERVES(Kind, Value)                                                                   \
    {                                                                                         \
        kProp##Kind, Serves<Value, &XBaseProperties::Get##Kind, &XBaseProperties::Set##Kind>, \
            Answers<Value, &XBaseProperties::Get##Kind, &XBaseProperties::Set##Kind>          \
    }
const TypedOperation kTypedOperations[] = {
    SERVES(Bool, bool),
    SERVES(Float, float),
    SERVES(Unsigned, std::uint32_t),
    SERVES(Int, std::int32_t),
    SERVES(Vector3, XVec3),
    SERVES(Matrix, XMat44),
    SERVES(Colour, XRgba),
    SERVES(String, std::string),
    SERVES(Node, XBase*),
    SERVES(Quaternion, XQuat),
    SERVES(FloatArray, XFloatArray),
    SERVES(Vector3Array, XVec3Array),
    SERVES(IndexList, XIndexArray),
    SERVES(NodeList, XNodeList),
};
#undef SERVES

class AllClasses : public LibraryTest {
protected:
    /// Runs `check` with `model` holding a default node of every class, and then each sample.
    template <class Check>
    void ForEachScene(Check check) {
        for (const XFn::Type type : ConcreteTypes()) ASSERT_NE(model.CreateNode(type), nullptr);
        check();
        ForEachSample([&](const std::string&) { check(); });
    }

    template <class Check>
    void ForEachSample(Check check) {
        for (const auto& entry : std::filesystem::directory_iterator(YRT_SOURCE_DIR "/tests/YRT/Samples")) {
            SCOPED_TRACE(entry.path().filename().string());
            model.Clear();
            ASSERT_EQ(model.Load(entry.path().string()), kSuccess) << log;
            std::ifstream file(entry.path(), std::ios::binary);
            check(std::string(std::istreambuf_iterator<char>(file), {}));
        }
    }
};

TEST_F(AllClasses, SaveTheirSamplesAsTheyWereWritten) {
    ForEachSample([&](const std::string& text) { EXPECT_EQ(Header() + SaveText(model), text); });
    EXPECT_EQ(log, "");
}

TEST_F(AllClasses, SurviveBothFormsWithTheSizeTheyState) {
    ForEachScene([&] {
        const std::string text = SaveText(model), bytes = SaveBytes(model);
        std::size_t size = Bytes::File().Get().size();
        for (const XBase* node : NodesAndCycles(model)) size += node->GetDataSize();
        EXPECT_EQ(bytes.size(), size);

        XModel fromText, fromBytes;
        ASSERT_EQ(LoadFile(fromText, Header() + text), kSuccess) << log;
        ASSERT_EQ(LoadFile(fromBytes, bytes), kSuccess) << log;
        EXPECT_EQ(SaveText(fromText), text);
        EXPECT_EQ(SaveText(fromBytes), text);
        EXPECT_TRUE(SaveBytes(fromBytes) == bytes);
    });
}

TEST_F(AllClasses, CloneAllThatTheyWrite) {
    model.GetCopyFlags().Unset(kCopyChildren | kCopyParent | kCopyParticles);
    ForEachScene([&] {
        for (const XBase* node : NodesAndCycles(model)) {
            // A clone takes a new place in the hierarchy and new deformers.
            const auto* const bone = NodeCast<XBone>(node);
            const auto* const geometry = NodeCast<XGeometry>(node);
            XNodeList linked;
            if (bone && (bone->GetParent() || bone->GetChildren(linked))) continue;
            if (geometry && geometry->GetDeformerQueue(linked)) continue;

            XBase* const clone = node->Clone();
            ASSERT_NE(clone, nullptr) << node->GetName();
            // A take's clone has the times alone, unless it is asked for its nodes.
            if (auto* const take = NodeCast<XAnimationTake>(clone))
                take->CopyWithNodes(*NodeCast<XAnimationTake>(node));
            EXPECT_EQ(clone->GetApiType(), node->GetApiType());
            EXPECT_EQ(BodyOf(*clone), BodyOf(*node)) << node->GetName();
            // The matrices of both poses are no text of their own.
            if (const auto* const copy = NodeCast<XBone>(clone)) {
                for (const bool bind : {false, true}) {
                    EXPECT_EQ(copy->GetLocalMatrix(bind), bone->GetLocalMatrix(bind)) << node->GetName();
                    EXPECT_EQ(copy->GetWorldMatrix(bind), bone->GetWorldMatrix(bind)) << node->GetName();
                    EXPECT_EQ(copy->GetInverseMatrix(bind), bone->GetInverseMatrix(bind)) << node->GetName();
                    EXPECT_EQ(copy->GetInverseTransposeMatrix(bind), bone->GetInverseTransposeMatrix(bind))
                        << node->GetName();
                }
            }
        }
    });
}

// Files store type numbers and chunk names, and the registry is filled in this order.
TEST_F(AllClasses, AreRegisteredUnderTheirNumbersAndNames) {
    struct Row {
        XFn::Type type;
        std::string className, typeName, chunkName;
    };
#define ROW_OF(Class, typeName, chunkName) {IXCreateBase_##Class().GetApiType(), #Class, typeName, chunkName},
    const std::vector<Row> registered{YRT_NODE_CLASSES(ROW_OF)};
#undef ROW_OF
    std::ifstream table(YRT_SOURCE_DIR "/tests/YRT/Types.txt");
    std::string heading;
    ASSERT_TRUE(std::getline(table, heading));
    std::vector<XFn::Type> types;
    for (Row row; table >> row.type >> row.className >> row.typeName >> row.chunkName;) {
        SCOPED_TRACE(row.className);
        if (row.chunkName == "-") row.chunkName.clear();
        ASSERT_LT(types.size(), registered.size());
        const Row& actual = registered[types.size()];
        EXPECT_EQ(std::tie(actual.type, actual.className), std::tie(row.type, row.className));
        types.push_back(row.type);

        const IXCreateBase* const factory = XTypeRegistry::FindCreator(row.type);
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->GetTypeName(), row.typeName);
        EXPECT_EQ(factory->GetChunkName(), row.chunkName);
        EXPECT_EQ(XTypeRegistry::FindCreatorByTypeName(row.typeName), factory);
        if (!row.chunkName.empty()) {
            EXPECT_EQ(XTypeRegistry::FindCreatorByChunkName(row.chunkName), factory);
        }
    }
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(types.size(), registered.size());
    for (XFn::Type type = 0; type < XFn::kInvalid; ++type) {
        const bool listed = std::find(types.begin(), types.end(), type) != types.end();
        EXPECT_EQ(XTypeRegistry::FindCreator(type) != nullptr, listed) << type;
    }
}

// Takes store these ids and names, so a change to one breaks the files that exist.
TEST_F(AllClasses, KeepTheIdsAndNamesOfTheirProperties) {
#define PROPERTIES_OF(Class, typeName, chunkName) {#Class, &Class::Properties()},
    const std::map<std::string, const XBaseProperties*> classes{YRT_NODE_CLASSES(PROPERTIES_OF)};
#undef PROPERTIES_OF
    std::ifstream table(YRT_SOURCE_DIR "/tests/YRT/Properties.txt");
    std::string heading, owner, name;
    ASSERT_TRUE(std::getline(table, heading));
    for (int id = 0, type = 0, flags = 0, nodeType = 0;
         table >> owner >> id >> name >> type >> flags >> nodeType;) {
        SCOPED_TRACE(owner + '.' + name);
        const XBaseProperties& properties = *classes.at(owner);
        EXPECT_EQ(properties.GetPropertyName(id), name);
        EXPECT_EQ(properties.GetPropertyType(id), type);
        EXPECT_EQ(properties.GetPropertyFlags(id), flags);
        EXPECT_EQ(properties.GetPropertyNodeType(id), nodeType);
    }
    EXPECT_TRUE(table.eof());
}

TEST_F(AllClasses, ListTheirPropertiesAndServeEachWithItsOwnType) {
    ForEachScene([&] {
        for (XBase* node : NodesAndCycles(model)) {
            for (int id = 1; id <= node->GetProperties()->GetNumProperties(); ++id) {
                const std::string name = node->GetPropertyName(id);
                SCOPED_TRACE(GetTypeName(node->GetApiType()) + ('.' + name));
                ASSERT_NE(node->GetPropertyType(id), kPropNone);
                EXPECT_EQ(node->GetPropertyId(name), node->HasFn(XFn::kSkinCluster) && id == 1 ? 4 : id);

                // A skin's arrays are only declared: either kind of array answers for 5 and 7, none for 6.
                const bool skinArray = node->HasFn(XFn::kSkinCluster) && id >= 5;
                for (const auto& operation : kTypedOperations) {
                    const bool served =
                        skinArray ? id != 6 && (operation.type == kPropIndexList ||
                                                operation.type == kPropFloatArray)
                                  : operation.type == node->GetPropertyType(id) && name != "shearing";
                    EXPECT_EQ(operation.serves(*node, id), served) << operation.type;
                }
            }
        }
    });
}

TEST_F(AllClasses, RefuseANodeOfAnotherClassAlsoForTheIdsTheyInherit) {
    const struct {
        const XBaseProperties& properties;
        XFn::Type node;
        int id;
    } cases[] = {
        {XSurfaceShader::Properties(), XFn::kLambert, 1},  // the hardware shader of every material
        {XSurfaceShader::Properties(), XFn::kLambert, 2},
        {XBlinn::Properties(), XFn::kPhongE, 9},
        {XJoint::Properties(), XFn::kBone, 1},
        {XSpotLight::Properties(), XFn::kPointLight, 1},
        {XObjectSet::Properties(), XFn::kDisplayLayer, 1},
    };
    for (const auto& [properties, type, id] : cases) {
        XBase& node = *model.CreateNode(type);
        SCOPED_TRACE(GetTypeName(type) + (" " + properties.GetPropertyName(id)));
        const std::string body = BodyOf(node);
        for (const auto& operation : kTypedOperations)
            EXPECT_FALSE(operation.answers(properties, node, id)) << operation.type;
        EXPECT_EQ(BodyOf(node), body);
        // The node's own properties serve that id.
        for (const auto& operation : kTypedOperations) {
            EXPECT_EQ(operation.answers(*node.GetProperties(), node, id),
                      operation.type == node.GetPropertyType(id))
                << operation.type;
        }
    }
}

}  // namespace
}  // namespace YRT
