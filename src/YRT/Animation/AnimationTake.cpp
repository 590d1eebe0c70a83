#include <YRT/Animation/AnimationTake.h>

#include <YRT/Core/SaveOrder.h>
#include <YRT/IO/Fields.h>

#include <cmath>
#include <limits>

namespace YRT {

FieldList XAnimationTake::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAnimationTake::startTime_>("start_time"),
        Member<&XAnimationTake::endTime_>("end_time"),
        Member<&XAnimationTake::framesPerSecond_>("fps"),
        Member<&XAnimationTake::currentTime_>("current_time"),
    };
    return kFields;
}

std::uint32_t XAnimationTake::GetNumFrames() const {
    const float length = endTime_ - startTime_;
    const double count = std::trunc(double{length}) + 1;
    return count >= 0 && count <= std::numeric_limits<std::uint32_t>::max()
               ? static_cast<std::uint32_t>(count)
               : 0;
}

XTakeNode& XAnimationTake::AddRecord(XNodeId node) {
    return *nodes_.emplace_back(std::make_unique<XTakeNode>(*this, node));
}

XTakeNode* XAnimationTake::AddAnimatedNode(const XBase* node) {
    if (!IsValidNode(node) || node->HasFn(kAnimationTake) || node->HasFn(kAnimCycle)) return nullptr;
    return &AddRecord(node->GetID());
}

std::vector<XTakeNode*> XAnimationTake::NodesToSave(Form form) const {
    std::vector<XTakeNode*> saved;
    for (const auto& record : nodes_) {
        const XBase* const node = record->GetNode();
        if (!node || node == this || !PassesSaveFlags(*node)) continue;
        // Custom nodes do not survive the binary form.
        if (form == Form::kText || !node->GetDefinition()) saved.push_back(record.get());
    }
    return saved;
}

// Both forms have a place for a number of event tracks, which no writer has ever filled.
bool XAnimationTake::ReadChunk(TextReader& in) {
    std::uint32_t count = 0, eventTracks = 0;
    if (!NodeClass::ReadChunk(in) || !in.Expect("num_animated_nodes") || !in.ReadCount(count) ||
        !in.ReadField("num_event_tracks", eventTracks))
        return false;
    nodes_.clear();
    for (; count != 0; --count) {
        if (!AddRecord().ReadChunk(in)) return false;
    }
    return in.Good();
}

bool XAnimationTake::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    const std::vector<XTakeNode*> saved = NodesToSave(Form::kText);
    out << "\tnum_animated_nodes " << saved.size() << "\n\tnum_event_tracks 0\n";
    for (const XTakeNode* record : saved) {
        if (!record->WriteChunk(out)) return false;
    }
    return out.Good();
}

bool XAnimationTake::DoData(XFileIO& io) {
    constexpr std::size_t kLeastRecordBytes = 12;
    if (io.IsReading()) nodes_.clear();
    const std::vector<XTakeNode*> saved = NodesToSave(Form::kBinary);
    std::size_t count = saved.size();
    std::uint32_t eventTracks = 0;
    if (!NodeClass::DoData(io) || !io.DoCount(count, kLeastRecordBytes) || !io.DoData(eventTracks))
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(io.IsReading() ? AddRecord() : *saved[i]).DoData(io)) return false;
    }
    return true;
}

void XAnimationTake::CopyWithNodes(const XAnimationTake& source) {
    if (&source == this) return;
    Copy(&source);
    nodes_.clear();
    for (const auto& record : source.nodes_) nodes_.push_back(std::make_unique<XTakeNode>(*this, *record));
}

bool XAnimationTake::NodeDeath(XNodeId id) {
    const auto found = std::find_if(nodes_.begin(), nodes_.end(),
                                    [id](const auto& record) { return record->GetNodeId() == id; });
    if (found != nodes_.end()) nodes_.erase(found);
    return true;
}

}  // namespace YRT
