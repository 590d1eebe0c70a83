// What holds for every node class. A class joins by being registered, and by having a node with
// distinct values in one of the files in Samples/, which are written by hand as a save writes them.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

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

/// A property's value as text, or "" where it is not served as its own type.
std::string ValueText(const XBase& node, int id) {
    const XBaseProperties& properties = *node.GetProperties();
    std::ostringstream out;
    const auto put = [&](auto get, auto value, auto print) {
        if ((properties.*get)(&node, id, value)) print(value);
    };
    const auto plain = [&](const auto& value) { out << value; };
    const auto floats = [&](const auto& value) {
        const auto* const first = reinterpret_cast<const float*>(&value);
        for (std::size_t i = 0; i < sizeof value / sizeof(float); ++i) out << first[i] << ' ';
    };
    const auto list = [&](const auto& values) {
        out << values.size() << ':';
        for (const auto& value : values) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, XVec3>) {
                out << value.x << ' ' << value.y << ' ' << value.z << ' ';
            } else if constexpr (std::is_pointer_v<std::decay_t<decltype(value)>>) {
                out << (value ? value->GetID() : 0) << ' ';
            } else {
                out << value << ' ';
            }
        }
    };
    switch (properties.GetPropertyType(id)) {
        case kPropBool: put(&XBaseProperties::GetBool, bool{}, plain); break;
        case kPropFloat: put(&XBaseProperties::GetFloat, float{}, plain); break;
        case kPropUnsigned: put(&XBaseProperties::GetUnsigned, std::uint32_t{}, plain); break;
        case kPropInt: put(&XBaseProperties::GetInt, std::int32_t{}, plain); break;
        case kPropVector3:
            put(&XBaseProperties::GetVector3, XVec3{},
                [&](const XVec3& v) { out << v.x << ' ' << v.y << ' ' << v.z; });
            break;
        case kPropMatrix: put(&XBaseProperties::GetMatrix, XMat44{}, floats); break;
        case kPropColour: put(&XBaseProperties::GetColour, XRgba{}, floats); break;
        case kPropString: put(&XBaseProperties::GetString, std::string{}, plain); break;
        case kPropNode:
            put(&XBaseProperties::GetNode, static_cast<XBase*>(nullptr),
                [&](const XBase* linked) { out << (linked ? linked->GetID() : 0); });
            break;
        case kPropQuaternion: put(&XBaseProperties::GetQuaternion, XQuat{}, floats); break;
        case kPropFloatArray: put(&XBaseProperties::GetFloatArray, XFloatArray{}, list); break;
        case kPropVector3Array: put(&XBaseProperties::GetVector3Array, XVec3Array{}, list); break;
        case kPropIndexList: put(&XBaseProperties::GetIndexList, XIndexArray{}, list); break;
        case kPropNodeList: put(&XBaseProperties::GetNodeList, XNodeList{}, list); break;
        default: break;
    }
    return out.str();
}

/// Sets a property of a single value to one unlike the value it has. False where it cannot be set so.
bool SetAnother(XBase& node, int id) {
    const XBaseProperties& properties = *node.GetProperties();
    switch (properties.GetPropertyType(id)) {
        case kPropBool: {
            bool value = false;
            return properties.GetBool(&node, id, value) && properties.SetBool(&node, id, !value);
        }
        case kPropFloat: {
            float value = 0;
            return properties.GetFloat(&node, id, value) &&
                   properties.SetFloat(&node, id, value == 0.375f ? 0.625f : 0.375f);
        }
        case kPropUnsigned: {
            std::uint32_t value = 0;
            return properties.GetUnsigned(&node, id, value) && properties.SetUnsigned(&node, id, value ^ 1);
        }
        case kPropInt: {
            std::int32_t value = 0;
            return properties.GetInt(&node, id, value) && properties.SetInt(&node, id, value ^ 1);
        }
        case kPropVector3: {
            XVec3 value;
            return properties.GetVector3(&node, id, value) &&
                   properties.SetVector3(&node, id, {value.x + 0.125f, value.y + 0.25f, value.z + 0.5f});
        }
        case kPropColour: {
            XRgba value;
            return properties.GetColour(&node, id, value) &&
                   properties.SetColour(&node, id,
                                        {value.r + 0.125f, value.g + 0.25f, value.b + 0.5f, 0.75f});
        }
        case kPropQuaternion: {
            XQuat value;
            const XQuat half{0.5f, 0.5f, 0.5f, 0.5f}, other{0, 0, 0.6f, 0.8f};
            return properties.GetQuaternion(&node, id, value) &&
                   properties.SetQuaternion(&node, id, value.x == half.x ? other : half);
        }
        case kPropString: {
            std::string value;
            return properties.GetString(&node, id, value) && properties.SetString(&node, id, value + "x");
        }
        default: return false;
    }
}

/// The numbers of a value as ValueText gives them, or of a line after its keyword; none if a word is not one.
std::vector<float> NumbersIn(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    for (std::string word; words >> word;) {
        float number = 0;
        if (ParseFloat(word, number) != word.size()) return {};
        numbers.push_back(number);
    }
    return numbers;
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The first word of a line, lower-cased, and the rest of the line.
std::pair<std::string, std::string> Split(const std::string& line) {
    std::istringstream words(line);
    std::string keyword, rest;
    words >> keyword;
    std::getline(words, rest);
    return {Lowered(keyword), rest};
}

/// The keywords of the lines that differ between two texts of a node.
std::set<std::string> ChangedKeywords(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = LinesOf(before), changed = LinesOf(after);
    std::set<std::string> keywords;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (i >= old.size() || old[i] != changed[i]) keywords.insert(Split(changed[i]).first);
    }
    return keywords;
}

/// The fields of a node's text by keyword, each with the rest of its first line.
std::map<std::string, std::string> FieldsOf(const std::string& text) {
    std::map<std::string, std::string> fields;
    for (const std::string& line : LinesOf(text)) fields.insert(Split(line));
    return fields;
}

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
    // The samples keep an influence and a cycle's bone whose nodes they do not hold.
    EXPECT_THAT(
        log, testing::AllOf(
                 testing::HasSubstr("Warning : Chunk SKIN skin refers to node 99, which the file does not "
                                    "hold\n"),
                 testing::HasSubstr("Warning : Chunk ANIM_CYCLE run refers to node 77, which the file does "
                                    "not hold\n")));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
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
    // No node of its defaults, and no copy of a sample, warns of more than the samples' two missing nodes.
    std::istringstream lines(log);
    std::size_t warnings = 0;
    for (std::string line; std::getline(lines, line); ++warnings)
        EXPECT_THAT(line, testing::EndsWith(", which the file does not hold"));
    EXPECT_EQ(warnings, 3 * 2u) << log;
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

// Where a node's text has a field of a property's name, the property reads the same value.
TEST_F(AllClasses, ReadEachPropertyAsTheFieldOfItsName) {
    std::set<std::string> differing;
    ForEachScene([&] {
        for (const XBase* node : NodesAndCycles(model)) {
            const XBaseProperties& properties = *node->GetProperties();
            const std::map<std::string, std::string> fields = FieldsOf(BodyOf(*node));
            for (int id = 1; id <= properties.GetNumProperties(); ++id) {
                const std::string name = properties.GetPropertyName(id);
                const auto field = fields.find(Lowered(name));
                const std::vector<float> value = NumbersIn(ValueText(*node, id));
                if (field == fields.end() || value.empty()) continue;
                const std::vector<float> written = NumbersIn(field->second);
                if (written.empty() || written.size() > value.size()) continue;
                bool same = true;
                switch (properties.GetPropertyType(id)) {
                    // A flag is any number but 0; a whole number may be written signed or not.
                    case kPropBool: same = (written[0] != 0) == (value[0] != 0); break;
                    case kPropInt:
                    case kPropUnsigned:
                        same = static_cast<std::uint32_t>(std::stoll(field->second)) ==
                               static_cast<std::uint32_t>(std::stoll(ValueText(*node, id)));
                        break;
                    default:
                        for (std::size_t i = 0; i < written.size(); ++i)
                            same = same && std::abs(written[i] - value[i]) <=
                                               1e-5f * std::max(1.f, std::abs(value[i]));
                }
                if (!same) differing.insert(GetTypeName(node->GetApiType()) + ('.' + name));
            }
        }
    });
    EXPECT_THAT(differing, testing::IsEmpty());
}

// A property bound to the wrong member changes a field of another name, or another property.
TEST_F(AllClasses, SetEachPropertyInTheFieldOfItsNameAndInNoOther) {
    std::set<std::string> crossed;
    ForEachScene([&] {
        for (XBase* node : NodesAndCycles(model)) {
            const XBaseProperties& properties = *node->GetProperties();
            const int count = properties.GetNumProperties();
            for (int id = 1; id <= count; ++id) {
                if (properties.GetPropertyFlags(id) & kPropReadOnly) continue;
                const std::string name = properties.GetPropertyName(id);
                std::vector<std::string> values(count + 1);
                for (int other = 1; other <= count; ++other) values[other] = ValueText(*node, other);
                const std::string text = BodyOf(*node);
                if (!SetAnother(*node, id)) continue;
                if (ValueText(*node, id) == values[id]) {
                    // A value that the node refuses leaves all as it was.
                    if (BodyOf(*node) != text) crossed.insert(name + " is not read back");
                    continue;
                }

                for (int other = 1; other <= count; ++other) {
                    if (other != id && ValueText(*node, other) != values[other])
                        crossed.insert(name + " sets " + properties.GetPropertyName(other));
                }
                const std::set<std::string> changed = ChangedKeywords(text, BodyOf(*node));
                if (FieldsOf(text).contains(Lowered(name)) && !changed.contains(Lowered(name))) {
                    std::string fields;
                    for (const std::string& keyword : changed) fields += ' ' + keyword;
                    crossed.insert(name + " writes" + (fields.empty() ? " nothing" : fields));
                }
            }
        }
    });

    // What one setter keeps together, and the pose that a bone is animated in, which its text does not hold.
    std::set<std::string> expected{
        "start_frame sets end_frame",    "end_frame sets start_frame",  "num_frames sets end_frame",
        "num_layers sets colour_layers", "num_layers sets glow_layers", "num_layers sets transparency_layers",
        "rotation writes nothing",       "scale writes nothing",        "translate writes nothing"};
    for (const char* end : {"min", "max"}) {
        for (const char* channel : {"translate", "rotate", "scale"}) {
            for (const char* axis : {"X", "Y", "Z"}) {
                const std::string limit = std::string(end) + '_' + channel + axis + "_limit";
                expected.insert(limit + " sets has_" + limit);
            }
        }
    }
    EXPECT_EQ(crossed, expected);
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
