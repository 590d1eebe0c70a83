#pragma once

#include <YRT/Core/Base.h>
#include <YRT/Core/FlagStack.h>
#include <YRT/Core/MaterialUses.h>
#include <YRT/Core/NameTable.h>
#include <YRT/Core/Version.h>

#include <cstdio>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace YRT {

class ReplacementFile;
class XImageData;
class XInfo;

/// What loading and saving answer.
enum ResultCode : int {
    kSuccess = 0,
    kVersionTooNew = 2,
    kCannotOpen = 3,
    kReadWriteError = 4,
    kNotThisFormat = 5,
};

/// What a result code means, in a few words: "not a YRT file" for kNotThisFormat.
const char* DescribeResult(int result);

/// For each node id, the things that refer to it.
template <class Referrer>
using LinkIndex = std::unordered_map<XNodeId, std::vector<Referrer*>>;

/// A scene: it owns its nodes and the records beside them. Call RegisterTypes before using one.
class XModel {
public:
    XModel();
    XModel(const XModel&) = delete;
    XModel& operator=(const XModel&) = delete;
    virtual ~XModel();

    /// Frees all that the model holds. The flags stay.
    virtual void Clear();

    // Files. Each of these gives a ResultCode and throws nothing. What is wrong inside a file is logged;
    // a path that cannot be opened or has a foreign extension shows in the code alone.

    /// Adds a file of either form to the model. What was read before a failure stays.
    int Load(const std::string& path, bool readAnimCycles = true);
    /// Writes what the save flags ask for. A failure leaves an earlier file as it was.
    int Save(const std::string& path);
    /// The same into a file that is opened and closed, but not committed: that is left to the caller, who may
    /// replace it together with another.
    int Save(ReplacementFile& file);
    /// Adds the images of a texture-data file, up to the first that cannot be read whole. kReadWriteError
    /// when there is one, or when the file cannot be opened; not finding it is only a warning.
    int LoadTextureData(const std::string& path);

    // The steps of Load and Save. The readers do not run UpdateBoneMatrices.

    int LoadAscii(std::istream& stream, const std::string& path, bool readAnimCycles);
    int LoadAsciiFile(const std::string& path, bool readAnimCycles);
    int LoadBin(const std::string& path, bool readAnimCycles);
    int SaveAscii(std::ostream& stream) const;
    int SaveBin(std::FILE* file) const;
    int ReadImages(XFileIO& io);
    int WriteImages(XFileIO& io) const;
    /// The pass that follows a load: matrices, every node's PostLoad, then UpdateBindPose.
    void UpdateBoneMatrices();
    /// Warns of each node whose links lead to no node of the model. UpdateBoneMatrices does it first.
    void WarnOfMissingLinks() const;
    /// Puts every bone in its bind pose and stores that pose's matrices.
    void UpdateBindPose();

    /// The format version of the last file loaded, and the library's own after a save.
    int GetFileVersion() const { return fileVersion_; }
    XFlagStack& GetCopyFlags() { return copyFlags_; }
    XFlagStack& GetDeleteFlags() { return deleteFlags_; }
    XFlagStack& GetSaveFlags() { return saveFlags_; }
    const XFlagStack& GetSaveFlags() const { return saveFlags_; }

    // Nodes. Animation cycles have a list of their own, and are not found or listed here.

    /// A node with a fresh id and the first free name of node1, node2 and so on. Null for an abstract type.
    XBase* CreateNode(XFn::Type type);
    template <class Node>
    Node* CreateNode() {
        return NodeCast<Node>(CreateNode(Node::kType));
    }
    /// Gives the node the name, with "_" for blanks and a number after it while any node holds it.
    std::string SetNodeName(XBase* node, std::string name);
    XBase* FindNode(XNodeId id) const;
    XBase* FindNode(std::string_view name) const { return names_.Find(name); }
    bool IsValidNodeId(XNodeId id) const { return FindNode(id) != nullptr; }
    bool IsValidNode(const XBase* node) const { return node && node->model_ == this && node->inModel_; }
    /// Every node in name order. Good until a node is added or renamed.
    const std::vector<XBase*>& GetNodes() const { return names_.InOrder(); }
    /// Replaces `nodes` by those of `type`, in name order; with `exact`, not those of derived classes.
    bool List(XNodeList& nodes, XFn::Type type, bool exact = false) const;
    /// Appends the bones without a parent, in name order.
    bool GetRootBones(XNodeList& bones) const;

    std::uint32_t GetNumAnimCycles() const { return static_cast<std::uint32_t>(animCycles_.size()); }
    XAnimCycle* GetAnimCycle(std::size_t index) const;

    // Instances

    /// The instance of the shape under the bone, made if there is none. Null when either is null.
    XInstance* CreateInstance(XBone* bone, XShape* shape);
    /// An instance that no bone or shape lists yet.
    XInstance& AddInstance(const XShape* shape = nullptr, const XBone* bone = nullptr);
    XInstance* FindInstance(std::uint32_t id) const;
    /// Takes the instance from its bone's list, but not from its shape's.
    bool DeleteInstance(std::uint32_t id);
    bool GetInstances(XInstanceList& instances) const;

    // The other records

    XInfo* GetInfo() const { return info_.get(); }
    void SetInfo(std::unique_ptr<XInfo> info);
    std::uint32_t GetNumImages() const { return static_cast<std::uint32_t>(images_.size()); }
    XImageData* GetImage(std::size_t index) const {
        return index < images_.size() ? images_[index].get() : nullptr;
    }
    XImageData& AddImage(XImageData image);

    /// A header that is already declared keeps its earlier definition, which is the one answered.
    const XNewNodeType& AddNewNodeType(XNewNodeType definition);
    const XNewNodeType* FindNewNodeType(std::string_view header) const;
    /// Its index becomes its position in the model's list.
    const XInheritedNode& AddInheritedNode(XInheritedNode definition);
    std::uint32_t GetNumInheritedNodes() const { return static_cast<std::uint32_t>(inherited_.size()); }
    const XInheritedNode* GetInheritedNode(std::size_t index) const;
    /// The first definition with that header.
    const XInheritedNode* FindInheritedNode(std::string_view header) const;

    // Indexes for node classes, so that none has to search the model once per node

    /// What refers to `id`, by an index that `build` fills and the model keeps until LinksChanged.
    template <class Referrer>
    std::span<Referrer* const> FindReferrers(XNodeId id,
                                             void (*build)(const XModel&, LinkIndex<Referrer>&)) const {
        std::shared_ptr<void>& kept = linkIndexes_[reinterpret_cast<void (*)()>(build)];
        if (!kept) {
            auto fresh = std::make_shared<LinkIndex<Referrer>>();
            build(*this, *fresh);
            kept = std::move(fresh);
        }
        const auto& index = *static_cast<const LinkIndex<Referrer>*>(kept.get());
        const auto found = index.find(id);
        return found == index.end() ? std::span<Referrer* const>{} : found->second;
    }
    /// Drops those indexes, and with them the lists handed out. Whatever changes a link that one of them
    /// covers calls it. The model does when nodes or instances come, go or are renamed.
    void LinksChanged() {
        linkIndexes_.clear();
        materialUses_.Clear();
    }

    /// How many times instances use the material: once for each group that has it, or for the single
    /// material of an instance without groups. The instances keep this up to date as their materials change.
    std::size_t CountMaterialUses(XNodeId material) const { return materialUses_.Count(*this, material); }
    /// Appends those instances in the model's order, each once for every use.
    void ListMaterialUsers(XNodeId material, XInstanceList& instances) const {
        materialUses_.List(*this, material, instances);
    }

private:
    friend class XBone;
    friend class XInstance;
    class AsciiLoader;
    class BinaryLoader;

    XBase* Adopt(std::unique_ptr<XBase> node);
    void DiscardInstancesFrom(std::size_t count);
    int LoadSceneFile(const std::string& path, bool readAnimCycles, bool& readerRan);
    int SaveAscii(TextWriter& out) const;
    int SaveBin(XFileIO& io) const;
    std::size_t CountNodesAndCycles() const { return nodes_.size() + animCycles_.size(); }
    /// Gives `result`, after a warning when it is a success that added nothing to the `nodesBefore`.
    int WarnIfNoNodes(int result, std::size_t nodesBefore, const std::string& path) const;

    int fileVersion_ = kFileVersion;
    XNodeId lastNodeId_ = 0;
    XFlagStack copyFlags_{kCopyDefault};
    XFlagStack deleteFlags_{kDeleteDefault};
    XFlagStack saveFlags_{kSaveDefault};

    std::unique_ptr<XInfo> info_;
    std::vector<std::unique_ptr<XImageData>> images_;
    std::map<std::string, std::unique_ptr<XNewNodeType>, std::less<>> newNodeTypes_;
    std::vector<std::unique_ptr<XInheritedNode>> inherited_;
    std::map<std::string, const XInheritedNode*, std::less<>> inheritedByHeader_;

    std::vector<std::unique_ptr<XBase>> nodes_;
    std::vector<std::unique_ptr<XBase>> animCycles_;
    std::vector<std::unique_ptr<XInstance>> instances_;  // at id - 1; null once deleted
    NameTable names_;
    std::unordered_map<XNodeId, XBase*> ids_;
    mutable std::map<void (*)(), std::shared_ptr<void>> linkIndexes_;
    mutable MaterialUses materialUses_;

    std::unordered_set<XNodeId> childIds_;  // every id that a bone has listed as its child
    std::uint64_t hierarchyWalks_ = 0;
};

}  // namespace YRT
