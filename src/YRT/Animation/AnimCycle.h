#pragma once

#include <YRT/Animation/AnimCurve.h>
#include <YRT/Animation/BoneAnimKeys.h>
#include <YRT/Core/NodeClass.h>

#include <map>
#include <unordered_map>

namespace YRT {

/// The older form of animation: a pose per bone and frame, and keyed curves for other nodes.
///
/// The model keeps cycles apart from its other nodes. Their text has no id and no extra attributes.
class XAnimCycle final : public NodeClass<XAnimCycle, XBase, XFn::kAnimCycle> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetStartFrame() const { return start_; }
    float GetEndFrame() const { return end_; }
    std::uint32_t GetNumFrames() const { return numFrames_; }
    /// The bones' keys stay as they are.
    void SetFrameRange(float start, float end, std::uint32_t numFrames);
    float GetFramesPerSecond() const { return framesPerSecond_; }
    void SetFramesPerSecond(float rate) { framesPerSecond_ = rate; }

    // Bones. Their ids need not be those of nodes in the model.

    const XBoneAnimKeys* FindBoneAnimKeys(XNodeId bone) const;
    const XBoneAnimKeys* GetBoneAnimKeys(const XBase* bone) const {
        return bone ? FindBoneAnimKeys(bone->GetID()) : nullptr;
    }
    /// Appends them in ascending order.
    void GetSampledBoneIds(XIndexArray& ids) const;
    /// The keys of the bone. One that has none gets the identity for each frame.
    XBoneAnimKeys& FindOrAddBoneAnimKeys(XNodeId bone);

    // Curves. Adding or removing a list moves the others.

    const std::vector<XAnimCurveList>& GetAnimCurveLists() const { return curveLists_; }
    /// The first list of that node; null when there is none, or the node is not in the model.
    const XAnimCurveList* FindAnimCurveList(XNodeId node) const;
    /// Replaces `ids` by those of the lists whose node is in the model, in order.
    void GetAnimCurveNodeIds(XIndexArray& ids) const;
    void AddAnimCurveList(XAnimCurveList list);

    /// Reads from after the opening brace, up to and including the closing one.
    bool ReadChunk(TextReader& in) override;
    /// Writes the whole chunk.
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    /// A bone that already has keys keeps them.
    void Copy(const XBase* source) override;
    bool NodeDeath(XNodeId id) override;
    void AppendLinks(XIndexArray& ids) const override;

private:
    friend NodeClass;
    static FieldList Fields();

    bool ReadBone(TextReader& in);
    bool ReadCurveLists(TextReader& in);
    bool DoBones(XFileIO& io);
    void IndexCurveLists();

    float start_ = 0;
    float end_ = 0;
    std::uint32_t numFrames_ = 1;
    float framesPerSecond_ = 24;
    std::vector<XAnimCurveList> curveLists_;
    std::unordered_map<XNodeId, std::size_t> firstListOfNode_;
    std::map<XNodeId, XBoneAnimKeys> bones_;
};

using XAnimCycleProperties = ClassProperties<XAnimCycle>;

}  // namespace YRT
