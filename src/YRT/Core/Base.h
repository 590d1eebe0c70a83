#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/NodeTypes.h>
#include <YRT/Reflection/BaseProperties.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace YRT {

class TextReader;
class TextWriter;
class XExtraAttribute;
class XExtraAttributes;
class XFileIO;
class XInheritedNode;
class XModel;
class XNewNodeType;
class XUserData;

using XNodeIdSet = std::set<XNodeId>;

/// The node as a `Node`, or null when it is null or of another class.
template <class Node>
Node* NodeCast(XBase* node);
template <class Node>
const Node* NodeCast(const XBase* node);

/// What every node has, and all of its chunk but the class's own body. Classes derive through NodeClass.
class XBase : public XFn {
public:
    static constexpr Type kType = kBase;
    static const XBaseProperties& Properties();

    explicit XBase(XModel* model);
    XBase(const XBase&) = delete;
    XBase& operator=(const XBase&) = delete;
    ~XBase() override;

    XNodeId GetID() const { return id_; }
    const char* GetName() const { return name_.c_str(); }
    XModel* GetModel() const { return model_; }
    bool IsValidNodeId(XNodeId id) const;
    /// Whether the node belongs to this node's model.
    bool IsValidNode(const XBase* node) const;

    // Type

    virtual Type GetApiType() const { return kType; }
    Type ApiType() const { return GetApiType(); }
    /// The node itself when its class is that of `type` or derives from it, else null.
    const XBase* HasFn(Type type) const { return IsKindOf(type) ? this : nullptr; }
    XBase* HasFn(Type type) { return IsKindOf(type) ? this : nullptr; }
    /// The declaration of a custom node's type; null for every other node.
    virtual const XNewNodeType* GetDefinition() const { return nullptr; }
    const XInheritedNode* GetInheritedNode() const { return inherited_; }
    void SetInheritedNode(const XInheritedNode* definition) { inherited_ = definition; }

    // Reflection

    virtual const XBaseProperties* GetProperties() const { return &Properties(); }
    bool GetPropertyName(int id, std::string& name) const;
    std::string GetPropertyName(int id) const { return GetProperties()->GetPropertyName(id); }
    PropertyType GetPropertyType(int id) const { return GetProperties()->GetPropertyType(id); }
    int GetPropertyId(std::string_view name) const { return GetProperties()->GetPropertyId(name); }
    bool GetProperty(int id, XFloatArray& values) const {
        return GetProperties()->GetFloatArray(this, id, values);
    }

    // Extra attributes and user data

    /// Null while the node has no list.
    XExtraAttributes* GetExtraAttributes() const { return extraAttributes_.get(); }
    /// Gives the node a new, empty list.
    XExtraAttributes& ResetExtraAttributes();
    XExtraAttribute& AddExtraAttribute(std::string name, std::int32_t type);
    XExtraAttribute* GetExtraAttribute(std::string_view name) const;
    void GetExtraAttributeNames(XNameArray& names) const;

    XUserData* GetUserData(std::string_view typeName) const;
    /// Takes the record from an earlier owner. Refuses a second record of one type name.
    bool AddUserData(XUserData* data);
    bool RemoveUserData(XUserData* data);

    // Life in a model

    /// A copy in the same model, steered by its copy flags. Null for a custom node, and for a node
    /// whose own cloning has led back to it.
    XBase* Clone() const;
    /// Takes the values of a node of the same class.
    virtual void Copy(const XBase* /*source*/) {}
    /// Rebuilds the links that files do not store.
    virtual void PostLoad() {}
    /// Adds the nodes that must be deleted with this one, by the model's delete flags.
    virtual void PreDelete(XNodeIdSet& /*doomed*/) {}
    /// Lets go of a node that is being deleted. False when this node cannot stay without it.
    virtual bool NodeDeath(XNodeId id);
    /// Adds the ids that this node keeps of other nodes, which a load checks; 0 stands for none.
    virtual void AppendLinks(XIndexArray& /*ids*/) const {}
    /// Warns when a link leads to no node of the model, as one that a damaged file changed does.
    void WarnOfMissingLinks() const;

    // The ASCII form. The model reads the chunk keyword and the name.

    bool Write(TextWriter& out) const;
    bool WriteChunkHeader(TextWriter& out) const;
    virtual bool WriteChunk(TextWriter& /*out*/) const { return true; }
    bool WriteChunkFooter(TextWriter& out) const;
    bool WriteConnections(TextWriter& out) const;
    bool Read(TextReader& in);
    bool ReadChunkHeader(TextReader& in);
    virtual bool ReadChunk(TextReader& in);
    bool ReadChunkFooter(TextReader& in);
    bool ReadConnections(TextReader& in);

    // The binary form

    bool DoChunkHeader(XFileIO& io);
    /// Moves the record in the direction of `io`. Writing changes nothing that a file holds.
    virtual bool DoData(XFileIO& io);
    /// The bytes that DoChunkHeader and DoData write.
    std::uint32_t GetDataSize() const;

protected:
    virtual bool IsKindOf(Type type) const { return type == kType; }

    /// The node of that id in this node's model, when it is a `Node`.
    template <class Node = XBase>
    Node* Resolve(XNodeId id) const {
        return NodeCast<Node>(FindInModel(id));
    }
    /// Appends the nodes of those ids that are of `type`.
    template <class Ids>
    void ResolveEach(const Ids& ids, Type type, XNodeList& nodes) const {
        nodes.reserve_ahead(ids.size());
        for (const XNodeId id : ids) {
            if (XBase* node = FindInModel(id); node && node->HasFn(type)) nodes.push_back(node);
        }
    }
    /// False for id 0, and when an earlier node of the model has the same id.
    bool IsFoundById() const { return FindInModel(id_) == this; }
    /// Makes `link` name a node of this model that is of `type`, or none for null. Refuses any other node.
    bool SetLink(XNodeId& link, const XBase* node, Type type = kBase) const;

    /// Whether what is being read has the layout of before format version 4.
    bool ReadsOldLayout() const;
    bool ReadsOldLayout(const XFileIO& io) const;
    /// Whether any of the model's save flags `bits` is set.
    bool Saves(unsigned bits) const;

    /// Set on the nodes that the running Clone has entered and not yet left, and on their clones.
    mutable bool beingCloned_ = false;

private:
    friend class XModel;

    XBase* FindInModel(XNodeId id) const;
    std::string ChunkKeyword() const;
    bool SavesExtraAttributes() const;

    bool inModel_ = false;
    XNodeId id_ = 0;
    std::string name_;
    std::unique_ptr<XExtraAttributes> extraAttributes_;
    XModel* model_;
    const XInheritedNode* inherited_ = nullptr;
    std::vector<XUserData*> userData_;
};

template <class Node>
Node* NodeCast(XBase* node) {
    return static_cast<Node*>(node ? node->HasFn(Node::kType) : nullptr);
}

template <class Node>
const Node* NodeCast(const XBase* node) {
    return static_cast<const Node*>(node ? node->HasFn(Node::kType) : nullptr);
}

/// The id of a node, 0 for null.
inline XNodeId IdOf(const XBase* node) { return node ? node->GetID() : 0; }

/// The nodes of a list that are of `type`, in order.
XNodeList NodesOfType(const XNodeList& nodes, XFn::Type type);

/// Appends the ids of those nodes that the list did not hold before the call.
void AppendNewIds(XIndexArray& ids, std::span<XBase* const> nodes);

/// Drops quotes and slashes and turns blanks into "_", as both readers do with every node name.
void SanitiseName(std::string& name);

}  // namespace YRT
