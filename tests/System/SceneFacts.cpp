#include "System/SceneFacts.h"

#include <YRT/YRT.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "importer/YRU/KeyFrameSet.h"

bool FactPlace::operator<(const FactPlace& other) const {
    return std::tie(node, property, detail) < std::tie(other.node, other.property, other.detail);
}

namespace {

using namespace YRT;

/// What the importer thins keys by.
constexpr float kKeyTolerance = 0.001f;
/// Every Maya scene has it, so an import's copy gets another name.
constexpr std::string_view kDefaultMaterial = "lambert1";

/// The name without its path, or one that stands for it where Maya chooses the name on import.
std::string NameOf(const XBase* node) {
    if (!node) return "(none)";
    if (const auto* skin = NodeCast<XSkinCluster>(node)) return "skin of " + NameOf(skin->GetAffected());
    std::string name = node->GetName();
    name.erase(0, name.rfind('|') + 1);
    // A nonlinear deformer's chunk is named after its handle, so the name gains this ending with each export.
    if (node->HasFn(XFn::kNonLinearDeformer)) return name.substr(0, name.find("HandleShape")) + " deformer";
    return name;
}

Fact FactOf(double number) { return {{number}}; }
Fact FactOf(const std::string& text) { return {{}, text}; }
Fact FactOf(const XBase* node) { return {{}, NameOf(node)}; }
Fact FactOf(const XVec2& v) { return {{v.x, v.y}}; }
Fact FactOf(const XVec3& v) { return {{v.x, v.y, v.z}}; }
Fact FactOf(const XVec4& v) { return {{v.x, v.y, v.z, v.w}}; }
Fact FactOf(const XRgba& c) { return {{c.r, c.g, c.b, c.a}}; }
Fact FactOf(const XQuat& q) { return {{q.x, q.y, q.z, q.w}, "", true}; }
Fact FactOf(const XMat44& matrix) {
    Fact fact;
    for (const auto& row : matrix.m) fact.numbers.insert(fact.numbers.end(), std::begin(row), std::end(row));
    return fact;
}
template <class Element>
Fact FactOf(const qvtl::vector<Element>& list) {
    Fact fact;
    for (const Element& element : list) {
        const Fact part = FactOf(element);
        fact.numbers.insert(fact.numbers.end(), part.numbers.begin(), part.numbers.end());
        if (!part.text.empty()) fact.text += part.text + ' ';
    }
    return fact;
}

/// Adds the facts of one node.
class NodeFacts {
public:
    NodeFacts(SceneFacts& facts, const XBase& node) : facts_(facts), node_(node), name_(NameOf(&node)) {}

    void AddValues() {
        Add("class", std::string(GetTypeName(node_.GetApiType())));
        for (int id = 1; id <= node_.GetProperties()->GetNumProperties(); ++id) AddProperty(id);
        if (const auto* bone = NodeCast<XBone>(&node_)) AddInstances(*bone);
        if (const auto* mesh = NodeCast<XMesh>(&node_)) AddFaces(*mesh);
        if (const auto* mesh = NodeCast<XPolygonMesh>(&node_)) AddPolygons(*mesh);
        if (const auto* skin = NodeCast<XSkinCluster>(&node_)) AddWeights(*skin);
        if (const auto* lambert = NodeCast<XLambert>(&node_))
            Add("diffuse_input", lambert->GetDiffuseInput());
        if (const XExtraAttributes* attributes = node_.GetExtraAttributes()) {
            for (const auto& attribute : *attributes) AddExtraAttribute(*attribute);
        }
    }

    template <class... Lists>
    void AddKeys(const YRU::YRUKeyFrames& list) {
        (AddKeysOf(YRU::KeyFramesCast<Lists>(&list)), ...);
    }

    void AddCurve(const XAnimCurve& curve) {
        for (const XAnimCurveKey& key : curve.GetKeys())
            Add(curve.GetAttrName(), key.value, AtFrame(key.time));
    }

private:
    template <class Value>
    void Add(const std::string& property, const Value& value, const std::string& detail = "") {
        facts_[{name_, property, detail}] = FactOf(value);
    }

    static std::string AtFrame(float frame) { return "at frame " + testing::PrintToString(frame); }

    template <class Value>
    void AddIfServed(int id, bool (XBaseProperties::*get)(const XBase*, int, Value&) const) {
        if (Value value{}; (node_.GetProperties()->*get)(&node_, id, value))
            Add(node_.GetPropertyName(id), value);
    }

    void AddProperty(int id) {
        const std::string name = node_.GetPropertyName(id);
        if (name == "children" || name == "items") return AddMembers(id);
        if (name == "handle") return;      // Maya makes a nonlinear deformer a new one.
        if (name == "influences") return;  // Maya binds the joints below them too, without weight.
        using P = XBaseProperties;
        std::apply([&](auto... get) { (AddIfServed(id, get), ...); },
                   std::tuple{&P::GetBool, &P::GetFloat, &P::GetUnsigned, &P::GetInt, &P::GetVector3,
                              &P::GetMatrix, &P::GetColour, &P::GetString, &P::GetNode, &P::GetQuaternion,
                              &P::GetFloatArray, &P::GetVector3Array, &P::GetIndexList, &P::GetNodeList});
    }

    /// In any order. The set of a deformer comes back as a plain one, which need not hold the deformer.
    void AddMembers(int id) {
        XNodeList members;
        node_.GetProperties()->GetNodeList(&node_, id, members);
        std::set<std::string> names;
        for (const XBase* member : members) {
            if (!member->HasFn(XFn::kDeformer)) names.insert(NameOf(member));
        }
        std::string text;
        for (const std::string& name : names) text += name + ' ';
        Add(node_.GetPropertyName(id), text);
    }

    void AddInstances(const XBone& bone) {
        XInstanceList instances;
        bone.GetInstances(instances);
        for (const XInstance* instance : instances) {
            const std::string shape = NameOf(instance->GetShape());
            if (!instance->HasMaterialGroups()) Add("instance", instance->GetMaterial(), shape);
            for (std::uint32_t group = 0; group < instance->GetNumMaterialGroups(); ++group) {
                XIndexArray faces;
                instance->GetFaces(group, faces);
                Add("instance", faces, shape + " faces of " + NameOf(instance->GetMaterial(group)));
            }
        }
    }

    // Vertex data goes by corner, since the same values can be shared and numbered in many ways.

    void AddFaces(const XMesh& mesh) {
        for (std::uint32_t f = 0; f < mesh.GetNumFaces(); ++f) {
            const XMeshFace face = mesh.GetFaces()[f];
            for (std::uint32_t c = 0; c < face.GetNumVertices(); ++c) {
                const std::string corner = "of face " + std::to_string(f) + ", corner " + std::to_string(c);
                Add("point", face.GetPointIndex(c), corner);
                Add("normal", ElementOr(mesh.GetNormals(), face.GetNormalIndex(c)), corner);
                for (std::uint32_t set = 0; set < mesh.GetNumUvSets(); ++set)
                    Add("uv" + std::to_string(set), ElementOr(mesh.GetUvCoords(set), face.GetUvIndex(c, set)),
                        corner);
            }
        }
    }

    void AddPolygons(const XPolygonMesh& mesh) {
        Add("poly_counts", mesh.GetPolyCounts());
        if (const XIndexSet* points = mesh.GetPointIndexSet()) Add("point_indices", points->GetIndices());
        for (std::uint32_t i = 0; i < mesh.GetNumVertexSets(); ++i) {
            const XVertexSet& set = *mesh.GetVertexSetAt(i);
            XFloatArray values;
            for (const std::size_t index : set.GetIndexSet()->GetIndices()) {
                if (index >= set.GetNumElements()) continue;
                for (const float value :
                     set.GetFloats().subspan(index * set.GetElementSize(), set.GetElementSize()))
                    values.push_back(value);
            }
            Add("vertex_set", values, set.GetName());
        }
    }

    void AddWeights(const XSkinCluster& skin) {
        const XPointWeights& points = skin.GetPointWeights();
        for (std::size_t point = 0; point < points.size(); ++point) {
            std::map<std::string, float> weights;
            for (const XSkinWeight& entry : points[point])
                weights[NameOf(skin.GetInfluence(entry.index))] += entry.weight;
            Fact& fact = facts_[{name_, "weights", "of point " + std::to_string(point)}];
            for (const auto& [influence, weight] : weights) {
                fact.text += influence + ' ';
                fact.numbers.push_back(weight);
            }
        }
    }

    void AddExtraAttribute(const XExtraAttribute& attribute) {
        const std::string name = attribute.GetName();
        Add(name, attribute.GetType(), "kind");
        for (std::uint32_t i = 0; i < attribute.GetNumElements(); ++i) {
            const std::string element = '[' + std::to_string(i) + "] ";
            XVec3 numbers;
            attribute.GetFloat3(i, numbers);
            Add(name, numbers, element + "numbers");
            std::string text;
            attribute.GetString(i, text);
            Add(name, text, element + "text");
            if (const XBase* input = attribute.GetInputNode(node_.GetModel(), i))
                Add(name, NameOf(input) + '.' + attribute.GetInputAttr(node_.GetModel(), i),
                    element + "input");
        }
    }

    template <class List>
    void AddKeysOf(const List* list) {
        for (std::uint32_t i = 0; list && i < list->GetNumKeys(); ++i) {
            float frame = 0;
            typename List::ValueType value{};
            list->GetKey(i, frame, value);
            Add(node_.GetPropertyName(static_cast<int>(list->GetChannel())), value, AtFrame(frame));
        }
    }

    SceneFacts& facts_;
    const XBase& node_;
    std::string name_;
};

void AddSampledKeys(SceneFacts& facts, YRU::YRUKeyFrameSet set, SampledKeys keys) {
    using namespace YRU;
    if (keys == SampledKeys::kKeptByImporter) set.Reduce(kKeyTolerance);
    facts[{"the animation", "frames_per_second"}] = FactOf(set.GetFramesPerSecond());
    for (std::uint32_t n = 0; n < set.GetNumNodes(); ++n) {
        const YRUNodeKeyFrames& node = *set.GetNodeKeyFrames(n);
        for (std::uint32_t i = 0; i < node.GetNumKeyFrames(); ++i) {
            NodeFacts(facts, *node.GetNode())
                .AddKeys<YRUFloatKeyFrames, YRUVector2KeyFrames, YRUVector3KeyFrames, YRUVector4KeyFrames,
                         YRUQuaternionKeyFrames>(*node.GetKeyFrames(i));
        }
    }
}

void AddCycle(SceneFacts& facts, const XAnimCycle& cycle, SampledKeys keys) {
    AddSampledKeys(facts, YRU::YRUKeyFrameSet(&cycle), keys);
    for (const XAnimCurveList& list : cycle.GetAnimCurveLists()) {
        const XBase* const node = cycle.GetModel()->FindNode(list.GetNodeId());
        if (!node) continue;
        for (const XAnimCurve& curve : list.GetCurves()) NodeFacts(facts, *node).AddCurve(curve);
    }
}

}  // namespace

SceneFacts ListFacts(const XModel& model, SampledKeys keys) {
    SceneFacts facts;
    const XAnimationTake* firstTake = nullptr;
    for (const XBase* node : model.GetNodes()) {
        const auto* const take = NodeCast<XAnimationTake>(node);
        if (!take && node->GetName() != kDefaultMaterial) NodeFacts(facts, *node).AddValues();
        if (!firstTake) firstTake = take;
    }
    if (const XAnimCycle* cycle = model.GetAnimCycle(0)) {
        AddCycle(facts, *cycle, keys);
    } else if (firstTake) {
        AddSampledKeys(facts, YRU::YRUKeyFrameSet(firstTake), keys);
    }
    return facts;
}
