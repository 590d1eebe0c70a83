#pragma once

#include <string>
#include <string_view>
#include <vector>

class MObject;

// The node types that the options file declares with `NewNode`, `InheritedNode` and `ExtendedNode`.
namespace YRTExport {

class XFStream;

/// The type of a declared attribute, or of each of its elements.
struct AttrValueType {
    enum Kind { kBool, kInt, kFloat, kString, kMatrix, kMessage };

    std::string_view name;
    Kind kind;
    unsigned children = 0;  ///< of a compound
};

/// The thirteen value types, then a vector of each.
inline constexpr int kNumAttrTypes = 26;
/// `kNumAttrTypes` for a name that is none of them.
int GetAttrTypeIndex(std::string_view name);

/// An attribute that is written as an extra attribute.
struct MayaAttr {
    const AttrValueType& GetValueType() const;
    bool IsVector() const;
    std::string GetTypeName() const;
    bool ExistsOn(const MObject& node) const;

    std::string name;
    int typeIndex = 0;
};

using AttrList = std::vector<MayaAttr>;

/// What the three kinds of declaration share.
struct DeclaredType {
    bool IsAnimated() const { return anim; }

    std::string type;  ///< a node type such as "mesh", or an API type such as "kMesh"
    bool anim = false;
    AttrList attributes;
};

/// Adds attributes to the chunks of a type.
struct ExtendedNodeInfo : DeclaredType {};

/// Does the same for nodes that have all the attributes, and gives their chunks another name.
struct InheritedNodeInfo : DeclaredType {
    bool Matches(std::string_view typeName, const MObject& node) const;
    /// Whether the file declares it, which it must to rename anything.
    bool IsDeclared() const;
    /// What heads a chunk that its writer calls `chunkName`.
    std::string_view Rename(std::string_view chunkName) const;
    void WriteDeclaration(XFStream& stream) const;

    std::string header;  ///< empty when the one that was given cannot be used
};

/// Which section writes the nodes of a new type.
enum class BaseKind {
    kNone = 0,
    kAnim = 1,
    kDeformer = 3,
    kMaterial = 7,
    kShape = 8,
    kTransform = 9,
    kShader = 10
};

/// Makes a new kind of chunk of the nodes of a type.
struct NewNodeTypeInfo : DeclaredType {
    const std::string& GetHeader() const { return header; }
    BaseKind GetBase() const { return base; }
    std::string_view GetBaseName() const;
    void WriteDeclaration(XFStream& stream) const;

    std::string header;
    std::string dataFunc;  ///< a MEL procedure that gives more lines for a deformer's chunk
    BaseKind base = BaseKind::kNone;
};

/// Each list is in declaration order, and does not change once the options file has run.
struct DeclaredTypes {
    /// A header that would make the file unreadable, or make its chunks pass for the library's own, gives a
    /// warning. Such a new type is dropped, and such an inherited type only adds its attributes.
    void Add(NewNodeTypeInfo type);
    void Add(InheritedNodeInfo type);
    void Add(ExtendedNodeInfo type);

    std::vector<NewNodeTypeInfo> newNodeTypes;
    std::vector<InheritedNodeInfo> inheritedNodeTypes;
    std::vector<ExtendedNodeInfo> extendedNodeTypes;
};

/// Those of the innermost `ExporterCore`.
extern DeclaredTypes gDeclaredTypes;

/// The first declaration of its kind that matches the node, or null.
const InheritedNodeInfo* FindInheritedNodeInfo(const MObject& node);
const ExtendedNodeInfo* FindExtendedNodeInfo(const MObject& node);
const NewNodeTypeInfo* FindNewNodeTypeInfo(const MObject& node);
/// Null also when that declaration has another base.
const NewNodeTypeInfo* FindNewNodeTypeInfo(const MObject& node, BaseKind base);

/// The chunk that nodes of a Maya type are written as under the current options; "NONE" if it is not known.
std::string_view GetMayaTypeChunkName(std::string_view type);
/// Whether one of the library's node classes reads chunks of that name.
bool IsLibraryChunkName(std::string_view name);

}  // namespace YRTExport
