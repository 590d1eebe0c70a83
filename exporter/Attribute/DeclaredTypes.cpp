#include "exporter/Attribute/DeclaredTypes.h"

#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/NewNode.h>
#include <maya/MFnDependencyNode.h>

#include <algorithm>

#include "exporter/Check.h"
#include "exporter/Kinds.h"
#include "exporter/Nodes.h"
#include "exporter/Plugs.h"
#include "exporter/XFStream.h"

namespace YRTExport {

DeclaredTypes gDeclaredTypes;

namespace {

constexpr AttrValueType kValueTypes[] = {
    {"bool", AttrValueType::kBool},       {"int", AttrValueType::kInt},
    {"int2", AttrValueType::kInt, 2},     {"int3", AttrValueType::kInt, 3},
    {"int4", AttrValueType::kInt, 4},     {"float", AttrValueType::kFloat},
    {"float2", AttrValueType::kFloat, 2}, {"float3", AttrValueType::kFloat, 3},
    {"float4", AttrValueType::kFloat, 4}, {"string", AttrValueType::kString},
    {"colour", AttrValueType::kFloat, 3}, {"matrix", AttrValueType::kMatrix},
    {"message", AttrValueType::kMessage},
};
constexpr int kNumValueTypes = std::size(kValueTypes);
static_assert(kNumAttrTypes == 2 * kNumValueTypes);

/// The first record for which `matches(record, name)` holds with either of the node's type names.
template <class Record, class Matches>
const Record* FindDeclaration(const std::vector<Record>& records, const MObject& node, Matches matches) {
    if (records.empty() || node.isNull()) return nullptr;
    const std::string_view apiName = node.apiTypeStr();
    const std::string typeName = MFnDependencyNode(node).typeName().asChar();
    for (const Record& record : records) {
        if (matches(record, apiName) || matches(record, typeName)) return &record;
    }
    return nullptr;
}

bool NamesType(const DeclaredType& record, std::string_view typeName) { return record.type == typeName; }

/// Why no chunk can have the header; null if one can. `base` is what the declaration's block gives as its
/// base type: the two kinds of block have no such name in common.
const char* FindHeaderFault(const DeclaredTypes& types, const std::string& header, std::string_view base) {
    if (header.empty()) return "is missing";
    if (header.find_first_of(" \t\n\v\f\r") != header.npos) return "holds whitespace";
    if (header == YRT::XInfo::kKeyword || header == YRT::XNewNodeType::kKeyword ||
        header == YRT::XInheritedNode::kKeyword)
        return "is a keyword of the format";
    // Readers take such a chunk for one of the library's own, whatever the declaration says.
    if (IsLibraryChunkName(header)) return "is the name of a chunk of the format";

    constexpr const char* kTaken = "is taken by a declaration of another base";
    for (const NewNodeTypeInfo& other : types.newNodeTypes) {
        if (other.header == header && other.GetBaseName() != base) return kTaken;
    }
    for (const InheritedNodeInfo& other : types.inheritedNodeTypes) {
        if (other.header == header && other.IsDeclared() && GetMayaTypeChunkName(other.type) != base)
            return kTaken;
    }
    return nullptr;
}

}  // namespace

int GetAttrTypeIndex(std::string_view name) {
    int index = 0;
    while (index < kNumAttrTypes && MayaAttr{{}, index}.GetTypeName() != name) ++index;
    return index;
}

const AttrValueType& MayaAttr::GetValueType() const { return kValueTypes[typeIndex % kNumValueTypes]; }

bool MayaAttr::IsVector() const { return typeIndex >= kNumValueTypes; }

std::string MayaAttr::GetTypeName() const {
    const std::string valueType(GetValueType().name);
    return IsVector() ? "vector<" + valueType + '>' : valueType;
}

bool MayaAttr::ExistsOn(const MObject& node) const { return !FindPlug(node, name.c_str()).isNull(); }

bool InheritedNodeInfo::Matches(std::string_view typeName, const MObject& node) const {
    return type == typeName &&
           std::all_of(attributes.begin(), attributes.end(),
                       [&](const MayaAttr& attribute) { return attribute.ExistsOn(node); });
}

bool InheritedNodeInfo::IsDeclared() const {
    return !header.empty() && IsLibraryChunkName(GetMayaTypeChunkName(type));
}

// The reader takes the body for one of the base type, so a Bezier curve stays one under "nurbsCurve".
std::string_view InheritedNodeInfo::Rename(std::string_view chunkName) const {
    return chunkName == GetMayaTypeChunkName(type) && IsDeclared() ? header : chunkName;
}

void InheritedNodeInfo::WriteDeclaration(XFStream& stream) const {
    if (!IsDeclared()) return;
    stream << "INHERITED_NODE\n{\n\tbase_type " << GetMayaTypeChunkName(type) << "\n\theader " << header
           << "\n}\n";
}

std::string_view NewNodeTypeInfo::GetBaseName() const {
    // Readers do not know "shader" and take such a node for a plain one, which importers can build.
    constexpr std::string_view kNames[] = {"none",  "anim",     "map",    "deformer",  "emitter", "field",
                                           "light", "material", "object", "transform", "shader"};
    return kNames[static_cast<std::size_t>(base)];
}

void NewNodeTypeInfo::WriteDeclaration(XFStream& stream) const {
    stream << "NEW_NODE\n{\n\tbase_type " << GetBaseName() << "\n\ttype_name " << type << "\n\theader "
           << header << "\n}\n";
}

void DeclaredTypes::Add(NewNodeTypeInfo type) {
    if (const char* fault = FindHeaderFault(*this, type.header, type.GetBaseName())) {
        ShowWarning("NewNode for \"" + type.type + "\" is ignored: its _header \"" + type.header + "\" " +
                    fault);
        return;
    }
    newNodeTypes.push_back(std::move(type));
}

void DeclaredTypes::Add(InheritedNodeInfo type) {
    if (const char* fault = FindHeaderFault(*this, type.header, GetMayaTypeChunkName(type.type))) {
        ShowWarning("InheritedNode for \"" + type.type + "\" renames nothing: its _header \"" + type.header +
                    "\" " + fault);
        type.header.clear();
    }
    inheritedNodeTypes.push_back(std::move(type));
}

void DeclaredTypes::Add(ExtendedNodeInfo type) { extendedNodeTypes.push_back(std::move(type)); }

const InheritedNodeInfo* FindInheritedNodeInfo(const MObject& node) {
    return FindDeclaration(
        gDeclaredTypes.inheritedNodeTypes, node,
        [&](const InheritedNodeInfo& record, std::string_view name) { return record.Matches(name, node); });
}

const ExtendedNodeInfo* FindExtendedNodeInfo(const MObject& node) {
    return FindDeclaration(gDeclaredTypes.extendedNodeTypes, node, NamesType);
}

const NewNodeTypeInfo* FindNewNodeTypeInfo(const MObject& node) {
    const NewNodeTypeInfo* type = FindDeclaration(gDeclaredTypes.newNodeTypes, node, NamesType);
    return type && !IsViewportTransform(node) && !node.hasFn(Kinds::kNeverCustom192) ? type : nullptr;
}

const NewNodeTypeInfo* FindNewNodeTypeInfo(const MObject& node, BaseKind base) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node);
    return type && type->base == base ? type : nullptr;
}

}  // namespace YRTExport
