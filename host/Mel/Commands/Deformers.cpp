#include "host/Mel/Deformers.h"

#include <set>

#include "host/Api/Shapes.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Scene.h"
#include "host/Nodes/Deformers/BlendShape.h"
#include "host/Nodes/Deformers/Cluster.h"
#include "host/Nodes/Deformers/Skin.h"

namespace host::mel {

std::vector<SetMember> GeometryOf(const Call& call) {
    std::vector<SetMember> shapes = DeformableShapes(MembersOf(ObjectsOrSelection(call)));
    if (shapes.empty()) throw Error("Expected geometry to deform, found none.");
    return shapes;
}

Node& MakeDeformer(const Call& call, std::string_view type, const std::vector<SetMember>& geometry) {
    const ChainPlace place = call.Has("frontOfChain") ? ChainPlace::kFirst : ChainPlace::kLast;
    return CreateDeformer(type, call.String("name"), geometry, place);
}

Node& NamedDeformer(const Call& call, MFn::Type kind) {
    if (call.Objects().size() != 1) throw Error("Expected the name of one deformer.");
    Node& deformer = NodeNamed(call.Object(0));
    if (!deformer.HasFn(kind)) throw Error(deformer.Name() + " is not a deformer of this kind.");
    return deformer;
}

Value GeometryNamesOf(Node& deformer) {
    std::vector<std::string> names;
    for (Node* shape : OutputShapesOf(deformer)) names.push_back(UniqueName(*shape));
    return names;
}

Value QueryGeometry(const Call& call, MFn::Type kind) {
    Node& deformer = NamedDeformer(call, kind);
    call.Queried();
    return GeometryNamesOf(deformer);
}

Value EditGeometry(const Call& call, MFn::Type kind) {
    Node& deformer = NamedDeformer(call, kind);
    MSelectionList items;
    for (const Value& value : call.Values("geometry")) {
        const std::string name = value.ToString();
        if (!items.add(ToMString(name))) throw Error("No single object matches name: " + name);
    }
    if (deformer.HasFn(MFn::kSkinClusterFilter)) {
        BindGeometry(deformer, MembersOf(items));
    } else {
        AddGeometry(deformer, MembersOf(items));
    }
    return {};
}

namespace {

Value RunDeformer(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kGeometryFilt);
    if (call.IsQuery()) return QueryGeometry(call, MFn::kGeometryFilt);
    Node& deformer = MakeDeformer(call, call.Get("type").ToString(), GeometryOf(call));
    // A jiggle moves with the scene's time, as every scene that Maya saves with one shows.
    if (deformer.HasFn(MFn::kJiggleDeformer)) Connect(NodeNamed("time1")["outTime"], deformer["currentTime"]);
    return std::vector{deformer.Name()};
}

Value RunCluster(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kCluster);
    if (call.IsQuery()) return QueryGeometry(call, MFn::kCluster);
    Node& cluster = MakeDeformer(call, "cluster", GeometryOf(call));
    Node& handle = CreateClusterHandle(cluster);
    SelectOnly(handle);
    return std::vector{cluster.Name(), UniqueName(handle)};
}

/// The last object is the base, and those before it are the targets.
Value RunBlendShape(const Call& call) {
    std::vector<SetMember> targets = GeometryOf(call);
    const SetMember base = targets.back();
    targets.pop_back();
    for (const SetMember& target : targets) CheckBlendTarget(*base.path.node, *target.path.node);
    Node& blendShape = MakeDeformer(call, "blendShape", {base});
    for (int i = 0; i < std::ssize(targets); ++i)
        AddBlendTarget(blendShape, *base.path.node, i, targets[i].path, 1);
    return std::vector{blendShape.Name()};
}

/// Each joint once, and with `wholeSkeleton` followed by the joints below it.
std::vector<DagPath> JointsToBind(const std::vector<DagPath>& named, bool wholeSkeleton) {
    std::vector<DagPath> joints;
    std::set<const Node*> seen;
    for (std::vector<DagPath> pending(named.rbegin(), named.rend()); !pending.empty();) {
        const DagPath path = pending.back();
        pending.pop_back();
        if (!path.node->HasFn(MFn::kJoint) || !seen.insert(path.node).second) continue;
        joints.push_back(path);
        if (!wholeSkeleton) continue;
        const std::vector<Node*>& children = path.node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(path.Child(**child));
    }
    return joints;
}

Value QuerySkin(const Call& call) {
    Node& skin = NamedDeformer(call, MFn::kSkinClusterFilter);
    const std::string_view queried = call.Queried();
    if (queried == "maximumInfluences") return Read<int>(skin["maxInfluences"]);
    if (queried == "geometry") return GeometryNamesOf(skin);
    std::vector<std::string> names;
    for (const Influence& influence : InfluencesOf(skin)) names.push_back(influence.path.PartialName());
    return names;
}

Value RunSkinCluster(const Call& call) {
    constexpr int kUsualInfluences = 5;
    if (call.Has("edit")) return EditGeometry(call, MFn::kSkinClusterFilter);
    if (call.Has("query")) return QuerySkin(call);
    std::vector<DagPath> named;
    std::vector<SetMember> geometry;
    for (const SetMember& item : MembersOf(ObjectsOrSelection(call)))
        item.path.node->HasFn(MFn::kJoint) ? named.push_back(item.path) : geometry.push_back(item);
    const std::vector<DagPath> joints = JointsToBind(named, !call.Has("toSelectedBones"));
    const int most = call.Int("maximumInfluences", kUsualInfluences);
    return std::vector{CreateSkin(call.String("name"), joints, geometry, most).Name()};
}

const CommandFamily kDeformerCommands{
    {"deformer",
     RunDeformer,
     {0, kMany},
     {kEditFlag, kQueryFlag, kGeometryFlag, kFrontOfChainFlag, {"n", "name", "s"}, {"typ", "type", "s"}}},
    {"cluster",
     RunCluster,
     {0, kMany},
     {kEditFlag, kQueryFlag, kGeometryFlag, kFrontOfChainFlag, {"n", "name", "s"}}},
    {"blendShape", RunBlendShape, {0, kMany}, {kFrontOfChainFlag, {"n", "name", "s"}}},
    {"skinCluster",
     RunSkinCluster,
     {0, kMany},
     {kEditFlag,
      kQueryFlag,
      kGeometryFlag,
      {"n", "name", "s"},
      {"tsb", "toSelectedBones"},
      {"mi", "maximumInfluences", "i", Flag::kQueryable},
      {"inf", "influence", "", Flag::kQueryable}}},
};

}  // namespace
}  // namespace host::mel
