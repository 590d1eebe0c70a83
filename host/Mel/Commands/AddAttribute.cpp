// Dynamic attributes.

#include <algorithm>

#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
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

/// The word that made the attribute, as far as its kind tells it: a compound of two or three numbers of one
/// kind is "double3" and the like.
std::string TypeWordOf(const Attribute& attribute) {
    AttributeShape shape{attribute.Kind()};
    if (attribute.IsNumberTuple() && attribute.Children().size() <= 3) {
        shape = {attribute.Children().front()->Kind(), static_cast<int>(attribute.Children().size())};
        for (const auto& child : attribute.Children()) {
            if (child->Kind() != shape.kind) return "compound";
        }
    }
    const std::pair<AttributeKind, std::string_view> kTuples[] = {{AttributeKind::kShort, "short"},
                                                                  {AttributeKind::kInt, "long"},
                                                                  {AttributeKind::kFloat, "float"},
                                                                  {AttributeKind::kDouble, "double"}};
    for (const auto& [kind, stem] : kTuples) {
        if (shape.children > 1 && shape.kind == kind)
            return std::string(stem) + std::to_string(shape.children);
    }
    if (shape.children > 1) return "compound";
    for (const auto& [text, meaning] : kAttributeTypes) {
        if (meaning.kind == shape.kind && meaning.children == 0) return std::string(text);
    }
    return "typed";
}

/// What the flags would have made the attribute with. The object is the plug.
Value QueryAttribute(const Call& call) {
    if (call.Objects().size() != 1) throw Error("Expected one attribute to query.");
    const Plug plug = PlugNamed(call.Object(0));
    const Attribute& attribute = *plug.attribute;
    const std::string_view queried = call.Queried();
    if (queried == "longName") return attribute.Name();
    if (queried == "shortName") return attribute.ShortName();
    if (queried == "attributeType") return TypeWordOf(attribute);
    if (queried == "dataType") {
        for (const auto& [text, meaning] : kDataTypes) {
            if (meaning.kind == attribute.Kind()) return std::vector{std::string(text)};
        }
        return std::vector<std::string>();
    }
    if (queried == "defaultValue") return ToUi(plug, attribute.row.initial.number);
    if (queried == "keyable") return attribute.row.keyable;
    if (queried == "multi") return attribute.row.array;
    if (queried == "parent") return attribute.Parent() ? attribute.Parent()->Name() : std::string();
    return static_cast<int>(attribute.Children().size());
}

Value AddAttributeCommand(const Call& call) {
    if (call.IsQuery()) return QueryAttribute(call);
    for (const DagPath& path : TargetsOf(call)) AddWhenFinished(*path.node, DescribeAttribute(call));
    return {};
}

const CommandFamily kAddAttributeCommands{
    {"addAttr",
     AddAttributeCommand,
     {0, kMany},
     {kQueryFlag,
      {"ln", "longName", "s", Flag::kQueryable},
      {"sn", "shortName", "s", Flag::kQueryable},
      {"at", "attributeType", "s", Flag::kQueryable},
      {"dt", "dataType", "s", Flag::kQueryable},
      {"dv", "defaultValue", "f", Flag::kQueryable},
      {"k", "keyable", "b", Flag::kQueryable},
      {"m", "multi", "", Flag::kQueryable},
      {"p", "parent", "s", Flag::kQueryable},
      {"nc", "numberOfChildren", "i", Flag::kQueryable}}},
};

}  // namespace
}  // namespace host::mel
