#include "host/Nodes/Deformers/Skin.h"

#include <algorithm>

#include "host/Graph/Connections.h"
#include "host/Graph/Dag.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

struct WeightRows {
    std::map<int, int> firstOfGeometry;
    int count = 0;
};

int FirstRowOf(Node& skin, Node& shape) {
    const std::map<int, int>& first = skin.Bulk<WeightRows>().firstOfGeometry;
    const auto found = first.find(GeometryIndexOf(skin, shape));
    return found == first.end() ? 0 : found->second;
}

std::vector<SetMember> UnskinnedShapes(const std::vector<SetMember>& geometry) {
    std::vector<SetMember> shapes = DeformableShapes(geometry);
    if (shapes.empty()) throw Error("Expected geometry to bind, found none");
    for (const SetMember& shape : shapes) {
        for (const Plug& output : ChainOf(*shape.path.node)) {
            if (output.node->HasFn(MFn::kSkinClusterFilter))
                throw Error(shape.path.PartialName() + " is already bound by " + output.node->Name());
        }
    }
    return shapes;
}

void RecordBindPose(DagPath path) {
    for (; path.node->HasFn(MFn::kJoint) && !IsSet((*path.node)["bindPose"]); path = path.Parent())
        Write((*path.node)["bindPose"], WorldMatrix(path));
}

/// How strongly a joint attracts a point.
struct Pull {
    double strength;
    int index;
};

/// The strongest few, each falling with the fourth power of the distance.
void FindPulls(const MPoint& point, const std::vector<std::pair<int, MPoint>>& joints, size_t most,
               std::vector<Pull>& pulls) {
    constexpr double kLeastSquare = 1e-12;
    pulls.clear();
    for (const auto& [index, position] : joints) {
        const MVector offset = point - position;
        const double square = offset * offset > kLeastSquare ? offset * offset : kLeastSquare;
        pulls.push_back({1 / (square * square), index});
    }
    const auto end = pulls.begin() + std::min(most, pulls.size());
    std::partial_sort(pulls.begin(), end, pulls.end(), [](const Pull& a, const Pull& b) {
        return a.strength != b.strength ? a.strength > b.strength : a.index < b.index;
    });
    pulls.erase(end, pulls.end());
}

void WeighByDistance(Node& skin, const SetMember& geometry) {
    std::vector<std::pair<int, MPoint>> joints;
    for (const auto& [index, path] : InfluencesOf(skin))
        joints.emplace_back(index, MPoint() * WorldMatrix(path));

    Node& shape = *geometry.path.node;
    const GeometryKind& kind = GeometryKindOf(shape);
    const MMatrix toWorld = WorldMatrix(geometry.path);
    const std::vector<int> indices = PointIndicesOf(geometry);
    std::vector<MPoint> points;
    points.reserve(indices.size());
    for (const int index : indices) points.push_back(kind.point(shape, index) * toWorld);

    const int firstRow = FirstRowOf(skin, shape);
    const auto most = static_cast<size_t>(std::max(Read<int>(skin["maxInfluences"]), 1));
    const Plug rows = skin["weightList"];
    std::vector<Pull> pulls;
    for (size_t i = 0; i < points.size(); ++i) {
        FindPulls(points[i], joints, most, pulls);
        double total = 0;
        for (const Pull& pull : pulls) total += pull.strength;
        const Plug weights = rows.Element(firstRow + indices[i]).Child(size_t{0});
        for (const Pull& pull : pulls)
            Write(weights.Element(pull.index), total > 0 ? pull.strength / total : 1.0 / pulls.size());
    }
}

/// The element of the pose's members that holds the node; null when the node is no member.
Plug MemberElement(const Node& pose, Node& node) {
    for (const Plug& reader : Destinations(node["message"])) {
        if (reader.node == &pose && reader.attribute->Name() == "members") return reader;
    }
    return {};
}

/// A node is a member of one bind pose at most, which every skin on its skeleton shares.
Node* FindBindPose(const std::vector<DagPath>& members) {
    for (const DagPath& member : members) {
        for (const Plug& reader : Destinations((*member.node)["message"])) {
            if (reader.node->HasFn(MFn::kDagPose) && Read<bool>((*reader.node)["bindPose"]))
                return reader.node;
        }
    }
    return nullptr;
}

/// The bind pose of the influences and every transform above one, parents first, each with its parent among
/// them or the world and the matrices that it has now. Those that are in it already keep what it holds.
Node& RecordDagPose(const std::vector<DagPath>& joints) {
    std::vector<DagPath> members;
    for (const DagPath& joint : joints) {
        std::vector<DagPath> chain;
        for (DagPath path = joint; path.Length() > 0; path = path.Parent()) chain.push_back(path);
        for (auto above = chain.rbegin(); above != chain.rend(); ++above) {
            if (std::find(members.begin(), members.end(), *above) == members.end()) members.push_back(*above);
        }
    }
    Node* const found = FindBindPose(members);
    Node& pose = found ? *found : CreateNode("dagPose", "bindPose#");
    Write(pose["bindPose"], true);
    for (const DagPath& path : members) {
        Node& member = *path.node;
        if (MemberElement(pose, member)) continue;
        const Plug item = pose["members"].NextElement();
        const auto index = static_cast<size_t>(item.Index());
        Connect(member["message"], item);
        const Plug parent = path.Length() > 1 ? MemberElement(pose, *path.Parent().node) : Plug();
        Connect(parent ? parent : pose["world"], pose["parents"].Element(index));
        if (member.FindAttribute("bindPose")) Connect(member["bindPose"], pose["worldMatrix"].Element(index));
        Write(pose["xformMatrix"].Element(index), LocalMatrix(member));
    }
    return pose;
}

/// What the skin reads of an influence beside its matrix. The lock is an attribute that binding adds.
void ConnectInfluence(Node& skin, Node& joint, size_t index) {
    if (!joint.FindAttribute("lockInfluenceWeights")) joint.AddAttribute(Bool("lockInfluenceWeights", "liw"));
    Connect(joint["lockInfluenceWeights"], skin["lockWeights"].Element(index));
    Connect(joint["objectColorRGB"], skin["influenceColor"].Element(index));
}

const NodeTypes kSkinTypes{
    {.name = "skinCluster",
     .base = "geometryFilter",
     .fn = MFn::kSkinClusterFilter,
     .attributes = {Compound("weightList", "wl", {Double("weights", "w").Array()}).Array(),
                    Matrix("bindPreMatrix", "pm").Array(), Matrix("geomMatrix", "gm"),
                    Matrix("matrix", "ma").Array(), Int("maxInfluences", "mi", 2),
                    Enum("normalizeWeights", "nw", 1), Bool("lockWeights", "lw").Array(),
                    Color("influenceColor", "ifcl").Array(), Message("bindPose", "bp")}},
    {.name = "dagPose",
     .fn = MFn::kDagPose,
     .attributes = {Message("members", "m").Array(), Message("parents", "p").Array(), Message("world", "w"),
                    Matrix("worldMatrix", "wm").Array(), Matrix("xformMatrix", "xm").Array(),
                    Bool("bindPose", "bp"), Bool("global", "g").Array()}},
};

}  // namespace

Node& CreateSkin(std::string_view name, const std::vector<DagPath>& joints,
                 const std::vector<SetMember>& geometry, int maxInfluences) {
    if (joints.empty()) throw Error("Expected joints to bind to, found none");
    const std::vector<SetMember> shapes = UnskinnedShapes(geometry);
    Node& skin = CreateDeformer("skinCluster", name, {});
    Write(skin["maxInfluences"], maxInfluences);
    Write(skin["geomMatrix"], WorldMatrix(shapes.front().path));
    for (size_t i = 0; i < joints.size(); ++i) {
        RecordBindPose(joints[i]);
        Write(skin["bindPreMatrix"].Element(i), WorldMatrix(joints[i]).inverse());
        Connect((*joints[i].node)["worldMatrix"].Element(joints[i].instance), skin["matrix"].Element(i));
        ConnectInfluence(skin, *joints[i].node, i);
    }
    Connect(RecordDagPose(joints)["message"], skin["bindPose"]);
    BindGeometry(skin, shapes);
    return skin;
}

void BindGeometry(Node& skin, const std::vector<SetMember>& geometry) {
    for (const SetMember& member : UnskinnedShapes(geometry)) {
        Node& shape = *member.path.node;
        AddGeometry(skin, {member});
        WeightRows& rows = skin.EditBulk<WeightRows>();
        if (rows.firstOfGeometry.try_emplace(GeometryIndexOf(skin, shape), rows.count).second)
            rows.count += GeometryKindOf(shape).count(shape);
        WeighByDistance(skin, member);
    }
}

std::vector<Influence> InfluencesOf(Node& skin) {
    std::vector<Influence> influences;
    const Plug matrices = skin["matrix"];
    for (const int index : matrices.Elements()) {
        const Plug source = Source(matrices.Element(index));
        if (!source || !source.node->IsDag()) continue;
        const auto instance = static_cast<unsigned>(source.Index());
        influences.push_back({index, {source.node, instance < source.node->InstanceCount() ? instance : 0}});
    }
    return influences;
}

std::vector<double> SkinWeightsOf(Node& skin, const SetMember& geometry) {
    const std::vector<Influence> influences = InfluencesOf(skin);
    const std::vector<int> points = PointIndicesOf(geometry);
    const int firstRow = FirstRowOf(skin, *geometry.path.node);
    const Plug rows = skin["weightList"];
    const auto isBefore = [](const Influence& influence, int index) { return influence.index < index; };

    std::vector<double> table(points.size() * influences.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Plug weights = rows.Element(firstRow + points[i]).Child(size_t{0});
        for (const int index : weights.Elements()) {
            const auto column = std::lower_bound(influences.begin(), influences.end(), index, isBefore);
            if (column == influences.end() || column->index != index) continue;
            table[i * influences.size() + (column - influences.begin())] =
                Read<double>(weights.Element(index));
        }
    }
    return table;
}

}  // namespace host
