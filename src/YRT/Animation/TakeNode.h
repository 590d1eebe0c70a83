#pragma once

#include <YRT/Animation/TakeAttribute.h>
#include <YRT/Core/NodeTypes.h>

namespace YRT {

/// The animated attributes of one node in a take.
class XTakeNode {
public:
    explicit XTakeNode(const XAnimationTake& take, XNodeId node = 0) : take_(take), node_(node) {}
    /// A deep copy for another take.
    XTakeNode(const XAnimationTake& take, const XTakeNode& source);
    XTakeNode(const XTakeNode&) = delete;
    XTakeNode& operator=(const XTakeNode&) = delete;

    const XAnimationTake& GetTake() const { return take_; }
    XNodeId GetNodeId() const { return node_; }
    /// Null when the node is not in the take's model.
    XBase* GetNode() const;

    std::uint32_t GetNumAttributes() const { return static_cast<std::uint32_t>(attributes_.size()); }
    XTakeAttribute* GetAttribute(std::size_t index) const {
        return index < attributes_.size() ? attributes_[index].get() : nullptr;
    }
    /// An attribute without streams, for the property or extra attribute of that name.
    XTakeAttribute& AddAttribute(std::string name, std::uint32_t elementsPerSample = 1);
    /// A number that files carry with nothing behind it.
    std::uint32_t GetNumUserAttributes() const { return numUserAttributes_; }
    void SetNumUserAttributes(std::uint32_t count) { numUserAttributes_ = count; }

    // Reading fails unless the node is in the model: its properties tell what the attributes hold.
    bool ReadChunk(TextReader& in);
    /// Leaves out the attributes that have no name.
    bool WriteChunk(TextWriter& out) const;
    bool DoData(XFileIO& io);

private:
    XTakeAttribute& AddBlankAttribute();
    std::string MissingNodeProblem() const;

    const XAnimationTake& take_;
    XNodeId node_;
    std::uint32_t numUserAttributes_ = 0;
    std::vector<std::unique_ptr<XTakeAttribute>> attributes_;
};

}  // namespace YRT
