#pragma once

#include <YRT/Core/ScopedValue.h>
#include <maya/MQuaternion.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exporter/HeldNames.h"
#include "exporter/MelIds.h"
#include "exporter/Nodes.h"

namespace YRTExport {

struct NewNodeTypeInfo;

/// The lists that the sections of the file are written from.
enum class NodeFamily {
    kHardwareShader,
    kFileTexture,
    kTexture,
    kMaterial,
    kShape,
    kDeformer,
    kTransform,
    kCount
};

/// A transform's pose when it was first collected.
struct JointOrientRecord {
    MObject recordedNode;
    MQuaternion recordedJointOrient;  ///< the identity unless the node is a joint
    MQuaternion recordedRotateOrientation;
    MQuaternion recordedRotation;
};

/// What heads a chunk.
struct ChunkIdentity {
    std::string name;
    int id = 0;
};

/// The nodes of an export, by family, and their ids. Ids count from 1 in the order of registration; 0 means
/// "not in this export". A table is the current one while it lives, unless a later one does.
class SceneNodeTable {
public:
    SceneNodeTable();

    // Collection

    /// Starts afresh, and registers all of the scene that the options ask for.
    void CollectScene();
    /// Registers more nodes, in order, whatever the options say about their kinds. A shape brings its
    /// ancestors and its network; a transform brings nothing.
    void AddNodes(const std::vector<MObject>& nodes);

    /// Forgets all but the pose records and what MEL has been told.
    void Reset();
    /// Files the node under its key, without giving it an id. False when a node has that key already.
    bool Insert(NodeFamily family, const MObject& node);
    /// Keeps the pose of a transform, unless one is kept already.
    void RecordPose(const MObject& transform);
    /// Lists the node for its curves, if an `InheritedNode` or else an `ExtendedNode` declares it animated.
    void CheckCustomAnimation(const MObject& node);
    int AddInstance(std::string_view parentPath, std::string_view shapePath);

    /// The `NewNode` types that the file declares. They lie in one array, so this is declaration order.
    std::set<const NewNodeTypeInfo*> usedNewNodeTypes;

    // Ids

    /// What a node is registered under: the full path of a transform, the partial path of another DAG node,
    /// and the name of the rest.
    std::string KeyOf(const MObject& node) const;
    int GetId(const MObject& node) const;
    int GetOrAssignId(const MObject& node);
    int GetIdByName(std::string_view name) const;
    int GetOrAssignId(std::string_view name);
    void RemoveName(std::string_view name);
    /// Brings the ids that MEL sees up to date. Due before any MEL runs that is not the exporter's own.
    void PublishIds() { melIds_.Publish(); }

    /// For a chunk that is no Maya node: the name, with a number after it if it is taken, and an id of its
    /// own. Asking for the same name again gives the same answer.
    const ChunkIdentity& GetOrMakeUpIdentity(const std::string& name);
    /// The same, but each call gives an identity that no other chunk of this file has.
    ChunkIdentity MakeUpIdentity(const std::string& name);

    // What has been collected

    /// In byte order of their keys, and without those that have been deleted from the scene since.
    std::vector<MObject> GetNodes(NodeFamily family) const;
    std::vector<MObject> GetHardwareShaders() const { return GetNodes(NodeFamily::kHardwareShader); }
    std::vector<MObject> GetFileTextures() const { return GetNodes(NodeFamily::kFileTexture); }
    std::vector<MObject> GetTextureNodes() const { return GetNodes(NodeFamily::kTexture); }
    std::vector<MObject> GetMaterials() const { return GetNodes(NodeFamily::kMaterial); }
    std::vector<MObject> GetShapes() const { return GetNodes(NodeFamily::kShape); }
    std::vector<MObject> GetDeformers() const { return GetNodes(NodeFamily::kDeformer); }
    std::vector<MObject> GetTransforms() const { return GetNodes(NodeFamily::kTransform); }
    /// The same nodes in the order of their registration, which is the order of a take.
    std::vector<MObject> GetNodesAsRegistered(NodeFamily family) const {
        return Of(family).asRegistered.Nodes();
    }
    bool Contains(NodeFamily family, const MObject& node) const {
        return Of(family).asRegistered.Contains(node);
    }

    int FindInstanceId(std::string_view parentPath, std::string_view shapePath) const;
    const JointOrientRecord* FindJointOrient(const MObject& transform) const;

    // What the file that is being written holds so far

    /// Before the file's pose unlocks the joints, as it must to move them: notes which of them the user keeps
    /// from turning.
    void BeginFile();
    /// Whether the joint's orient, rotate axis and rotation, and each of their axes, were all unlocked when
    /// the file began. Maya refuses a new value on a locked attribute, and only the three together keep a
    /// joint in its place while its orient goes into its rotation.
    bool CouldReorient(const MObject& joint) const { return !file_.lockedJoints.contains(joint); }
    /// `chunkName` is the writer's own, also when an `InheritedNode` replaces it.
    void RecordChunk(int id, std::string_view chunkName) { file_.chunkNames.emplace(id, chunkName); }
    bool HasChunk(int id) const { return file_.chunkNames.contains(id); }
    bool HasChunks() const { return !file_.chunkNames.empty(); }
    std::size_t CountChunks(const std::set<std::string_view>& chunkNames) const;
    /// By deformer, then by shape. `FindDeformerChunk` fills it.
    NodeMap<NodeMap<ChunkIdentity>>& GetDeformerChunks() { return file_.deformerChunks; }
    /// By surface. Its first instance looks the material up, among the connections of all the others.
    NodeMap<int>& GetSurfaceMaterialIds() { return file_.surfaceMaterialIds; }

private:
    struct Family {
        std::map<std::string_view, MObjectHandle> byKey;  // of held names
        NodeSequence asRegistered;
    };
    struct FileState {
        std::unordered_map<int, std::string> chunkNames;
        std::unordered_set<std::string> madeUpNames;
        std::unordered_map<std::string, int> lastSuffixes;
        NodeMap<NodeMap<ChunkIdentity>> deformerChunks;
        NodeMap<int> surfaceMaterialIds;
        NodeSet lockedJoints;
    };

    const Family& Of(NodeFamily family) const { return families_[static_cast<std::size_t>(family)]; }
    bool IsNameTaken(const std::string& name) const;
    HeldNames::Entry& HoldKeyOf(const MObject& node);
    int AssignId(HeldNames::Entry& name);

    HeldNames names_;  // first, as the members after it refer to its names
    std::array<Family, static_cast<std::size_t>(NodeFamily::kCount)> families_;
    NodeMap<HeldNames::Entry*> keys_;
    int idCounter_ = 0;
    std::unordered_map<std::string, ChunkIdentity> madeUpIdentities_;  // by the name that was asked for
    std::unordered_set<std::string> keptMadeUpNames_;
    std::map<std::pair<const char*, const char*>, int> instanceIds_;  // by the held parent and shape paths
    NodeMap<JointOrientRecord> jointRecords_;
    FileState file_;
    MelIds melIds_;
    YRT::ScopedValue<NodeSequence> animCurveNodes_;
    YRT::ScopedValue<SceneNodeTable*> current_;
};

/// Null while there is none.
SceneNodeTable* GetSceneNodeTable();

/// The nodes whose curves go into animation cycles. Each table has a list of its own here.
extern NodeSequence gAnimCurveNodes;
inline void AddAnimCurveNode(const MObject& node) { gAnimCurveNodes.Add(node); }
inline void ClearAnimCurveNodes() { gAnimCurveNodes.Clear(); }

}  // namespace YRTExport
