#include "exporter/Writers/Chunk.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>

namespace YRTExport {
namespace {

/// The declaration whose attributes the node's chunk carries. If it is animated, the node is listed for its
/// curves.
const DeclaredType* UseDeclaredType(const MObject& node) {
    const DeclaredType* type = FindInheritedNodeInfo(node);
    if (!type) type = FindExtendedNodeInfo(node);
    if (!type) type = FindNewNodeTypeInfo(node);
    if (type && type->IsAnimated()) AddAnimCurveNode(node);
    return type;
}

}  // namespace

bool WriteNodeHeader(XFStream& stream, const MObject& node, std::string_view chunkName) {
    MStatus status;
    MFnDependencyNode(node).name(&status);
    YRT_TRY(status);

    SceneNodeTable& table = *GetSceneNodeTable();
    ChunkIdentity identity{PartialPath(node), table.GetId(node)};
    if (identity.id == 0) identity.id = table.GetOrAssignId(node);
    if (table.HasChunk(identity.id)) identity = table.MakeUpIdentity(identity.name);
    return WriteNodeHeader(stream, node, chunkName, identity);
}

bool WriteNodeHeader(XFStream& stream, const MObject& node, std::string_view chunkName,
                     const ChunkIdentity& identity) {
    GetSceneNodeTable()->RecordChunk(identity.id, chunkName);
    const InheritedNodeInfo* inherited = FindInheritedNodeInfo(node);
    stream.WriteLine(inherited ? inherited->Rename(chunkName) : chunkName, ' ', identity.name);
    stream.OpenBlock();
    return stream.WriteInt("id", identity.id);
}

bool WriteNodeFooter(XFStream& stream, const MObject& node) {
    if (const DeclaredType* type = UseDeclaredType(node))
        WriteExtraAttributes(type->attributes, node, stream);
    return stream.CloseBlock();
}

bool WriteNodeFooterWithExtras(XFStream& stream, const MObject& node, const ExtrasWriter& extras) {
    if (const DeclaredType* type = UseDeclaredType(node)) {
        WriteExtraAttributesWith(type->attributes, node, stream, extras);
    } else {
        stream.WriteLine("EXTRA_ATTRIBUTES");
        stream.OpenBlock();
        extras(stream, node);
        stream.CloseBlock();
    }
    return stream.CloseBlock();
}

int GetConnectedId(const MPlug& plug, Direction direction) {
    return GetSceneNodeTable()->GetId(FirstConnectedNode(plug, direction));
}

bool WriteEmptyChunk(XFStream& stream, const MObject& node, std::string_view chunkName) {
    return WriteNodeHeader(stream, node, chunkName) && WriteNodeFooter(stream, node);
}

void WriteNewNodeData(XFStream& stream, const MObject& node) {
    const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node);
    if (!type || type->dataFunc.empty()) return;

    GetSceneNodeTable()->PublishIds();
    const std::string call =
        type->dataFunc + ' ' + MelLiteral(type->type) + ' ' + MelLiteral(NodeName(node)) + ';';
    MString result;
    if (!MGlobal::executeCommand(call.c_str(), result)) return;
    const std::string_view lines = result.asChar();
    stream << lines;
    if (!lines.empty() && !lines.ends_with('\n')) stream << '\n';
}

void WriteCustomNodeTypes(XFStream& stream, const std::set<const NewNodeTypeInfo*>& usedNewNodeTypes) {
    for (const InheritedNodeInfo& type : gDeclaredTypes.inheritedNodeTypes) type.WriteDeclaration(stream);
    for (const NewNodeTypeInfo* type : usedNewNodeTypes) type->WriteDeclaration(stream);
}

}  // namespace YRTExport
