#pragma once

#include <initializer_list>

#include "host/Graph/AttributeTable.h"

class MBoundingBox;

namespace host {

class Node;

/// The description of a node type. Attributes, function sets and the last four hooks are inherited.
struct NodeTypeRow {
    std::string name;
    std::string base = "dependNode";
    MFn::Type fn = MFn::kInvalid;   ///< Its `apiType`; that of the base when left out.
    std::vector<MFn::Type> alsoFn;  ///< Function sets that it has beyond those of its bases.
    bool abstract = false;
    std::vector<AttributeRow> attributes;
    /// What unnamed nodes are called, before their number: the type's name when left out, with "Shape"
    /// added for a shape. The transform made for a shape takes this without its "Shape".
    std::string stem;
    /// Nodes of this type that every scene starts with, and that cannot be deleted.
    std::vector<std::string> defaultNodes;
    /// Wires the default nodes, once those of all types exist.
    void (*onNewScene)() = nullptr;

    /// Runs on each new node, that of a base before that of a derived type.
    void (*onCreate)(Node&) = nullptr;
    MMatrix (*localMatrix)(Node&, double time) = nullptr;
    /// The extent of a shape in its own space.
    MBoundingBox (*bounds)(Node&) = nullptr;
    /// The component that a text such as "vtx[0:3]" names, or null when it names none.
    std::shared_ptr<Object> (*component)(Node&, std::string_view text) = nullptr;
};

/// A row joined with its bases.
class NodeType {
public:
    NodeType(NodeTypeRow row, const NodeType* base);

    const std::string& Name() const { return row_.name; }
    const NodeTypeRow& Row() const { return row_; }
    const NodeType* Base() const { return base_; }
    const AttributeTable& Attributes() const { return attributes_; }
    bool HasFn(MFn::Type type) const;
    /// Whether it is the named type or derives from it.
    bool IsA(std::string_view typeName) const;

private:
    NodeTypeRow row_;
    const NodeType* base_;
    AttributeTable attributes_;
};

/// The base need not be registered yet. Throws when the name is taken.
void RegisterNodeType(NodeTypeRow row);
/// Null for an unknown name.
const NodeType* FindNodeType(std::string_view name);
/// In order of name.
std::vector<const NodeType*> AllNodeTypes();

/// A constant of this type, in host/Nodes or in a test, registers a family of node types.
struct NodeTypes {
    NodeTypes(std::initializer_list<NodeTypeRow> rows) {
        for (const NodeTypeRow& row : rows) RegisterNodeType(row);
    }
};

}  // namespace host
