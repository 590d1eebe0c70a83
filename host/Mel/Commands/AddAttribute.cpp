// Dynamic attributes.

#include <algorithm>

#include "host/Mel/Scene.h"
#include "host/Mel/Words.h"
#include "host/Nodes/Rows.h"

namespace host::mel {
namespace {

struct AttributeShape {
    AttributeKind kind;
    int children = 0;
};

constexpr Word<AttributeShape> kAttributeTypes[] = {
    {"bool", {AttributeKind::kBool}},
    {"short", {AttributeKind::kShort}},
    {"long", {AttributeKind::kInt}},
    {"enum", {AttributeKind::kEnum}},
    {"float", {AttributeKind::kFloat}},
    {"double", {AttributeKind::kDouble}},
    {"doubleAngle", {AttributeKind::kAngle}},
    {"doubleLinear", {AttributeKind::kDistance}},
    {"time", {AttributeKind::kTime}},
    {"matrix", {AttributeKind::kMatrix}},
    {"message", {AttributeKind::kMessage}},
    {"compound", {AttributeKind::kCompound}},
    {"short2", {AttributeKind::kCompound, 2}},
    {"short3", {AttributeKind::kCompound, 3}},
    {"long2", {AttributeKind::kCompound, 2}},
    {"long3", {AttributeKind::kCompound, 3}},
    {"float2", {AttributeKind::kCompound, 2}},
    {"float3", {AttributeKind::kCompound, 3}},
    {"double2", {AttributeKind::kCompound, 2}},
    {"double3", {AttributeKind::kCompound, 3}},
};
constexpr Word<AttributeShape> kDataTypes[] = {{"string", {AttributeKind::kString}},
                                               {"matrix", {AttributeKind::kMatrix}}};

/// An attribute appears on its node only when it has all its children.
struct UnfinishedAttribute {
    AttributeRow row;
    size_t childrenWanted;
    std::string parent;
};
using UnfinishedAttributes = std::vector<UnfinishedAttribute>;

AttributeRow RowOfKind(AttributeKind kind, const Call& call) {
    const std::string brief = call.String("shortName");
    const std::string name = call.String("longName", brief);
    switch (kind) {
        case AttributeKind::kString: return attr::String(name, brief);
        case AttributeKind::kMatrix: return attr::Matrix(name, brief);
        case AttributeKind::kMessage: return attr::Message(name, brief);
        case AttributeKind::kCompound: return attr::Compound(name, brief, {});
        default: return attr::Number(kind, name, brief, call.Float("defaultValue", 0));
    }
}

UnfinishedAttribute DescribeAttribute(const Call& call) {
    const AttributeShape shape = call.Has("dataType")
                                     ? MeaningOf(kDataTypes, call.String("dataType"))
                                     : MeaningOf(kAttributeTypes, call.String("attributeType", "double"));
    const int children = call.Int("numberOfChildren", shape.children);
    if (children < 0 || (children > 0) != (shape.kind == AttributeKind::kCompound)) {
        throw Error("A compound, and nothing else, needs a number of children.");
    }
    AttributeRow row = RowOfKind(shape.kind, call);
    row.array = call.Has("multi");
    row.keyable = call.Bool("keyable", false);
    return {std::move(row), static_cast<size_t>(children), call.String("parent")};
}

UnfinishedAttributes::iterator FindUnfinished(UnfinishedAttributes& unfinished, const std::string& name) {
    const auto found =
        std::find_if(unfinished.begin(), unfinished.end(), [&](const UnfinishedAttribute& each) {
            return each.row.longName == name || each.row.shortName == name;
        });
    if (found == unfinished.end()) throw Error("No compound named " + name + " is waiting for children.");
    return found;
}

void AddWhenFinished(Node& node, UnfinishedAttribute attribute) {
    UnfinishedAttributes& unfinished = node.EditBulk<UnfinishedAttributes>();
    while (attribute.row.children.size() == attribute.childrenWanted) {
        if (attribute.parent.empty()) return node.AddAttribute(std::move(attribute.row));
        const auto parent = FindUnfinished(unfinished, attribute.parent);
        parent->row.children.push_back(std::move(attribute.row));
        attribute = std::move(*parent);
        unfinished.erase(parent);
    }
    // This bounds how deeply compounds can nest.
    constexpr size_t kMostUnfinished = 32;
    if (unfinished.size() == kMostUnfinished) throw Error("Too many compounds are waiting for children.");
    unfinished.push_back(std::move(attribute));
}

Value AddAttributeCommand(const Call& call) {
    for (const DagPath& path : TargetsOf(call)) AddWhenFinished(*path.node, DescribeAttribute(call));
    return {};
}

const CommandFamily kAddAttributeCommands{
    {"addAttr",
     AddAttributeCommand,
     {0, kMany},
     {{"ln", "longName", "s"},
      {"sn", "shortName", "s"},
      {"at", "attributeType", "s"},
      {"dt", "dataType", "s"},
      {"dv", "defaultValue", "f"},
      {"k", "keyable", "b"},
      {"m", "multi"},
      {"p", "parent", "s"},
      {"nc", "numberOfChildren", "i"}}},
};

}  // namespace
}  // namespace host::mel
