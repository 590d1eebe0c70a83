#include <YRT/Animation/AnimCycle.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

#include <utility>

namespace YRT {

FieldList XAnimCycle::Fields() {
    static constexpr Field kFields[] = {
        Member<&XAnimCycle::start_>("start"),
        Member<&XAnimCycle::end_>("end"),
        Member<&XAnimCycle::numFrames_>("num_frames"),
        Member<&XAnimCycle::framesPerSecond_>("fps"),
    };
    return kFields;
}

// Each setter of the range keeps the end at the start plus the number of frames.
const XBaseProperties& XAnimCycle::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(1, "start_frame").Get<&XAnimCycle::start_>().Set([](XAnimCycle& cycle, float start) {
            cycle.SetFrameRange(start, start + static_cast<float>(cycle.numFrames_), cycle.numFrames_);
        }),
        Property<float>(2, "end_frame").Get<&XAnimCycle::end_>().Set([](XAnimCycle& cycle, float end) {
            cycle.SetFrameRange(end - static_cast<float>(cycle.numFrames_), end, cycle.numFrames_);
        }),
        Property<float>(3, "frames_per_second").Member<&XAnimCycle::framesPerSecond_>(),
        Property<std::int32_t>(4, "num_frames")
            .Get<&XAnimCycle::numFrames_>()
            .Set([](XAnimCycle& cycle, std::int32_t count) {
                if (count < 0) return false;
                cycle.SetFrameRange(cycle.start_, cycle.start_ + static_cast<float>(count),
                                    static_cast<std::uint32_t>(count));
                return true;
            }),
    };
    static const XAnimCycleProperties properties(XBase::Properties(), kRows);
    return properties;
}

void XAnimCycle::SetFrameRange(float start, float end, std::uint32_t numFrames) {
    start_ = start;
    end_ = end;
    numFrames_ = numFrames;
}

const XBoneAnimKeys* XAnimCycle::FindBoneAnimKeys(XNodeId bone) const {
    const auto found = bones_.find(bone);
    return found == bones_.end() ? nullptr : &found->second;
}

void XAnimCycle::GetSampledBoneIds(XIndexArray& ids) const {
    ids.reserve_ahead(bones_.size());
    for (const auto& entry : bones_) ids.push_back(entry.first);
}

XBoneAnimKeys& XAnimCycle::FindOrAddBoneAnimKeys(XNodeId bone) {
    const auto [entry, added] = bones_.try_emplace(bone);
    if (added) entry->second.Resize(numFrames_);
    return entry->second;
}

const XAnimCurveList* XAnimCycle::FindAnimCurveList(XNodeId node) const {
    const auto found = firstListOfNode_.find(node);
    return found != firstListOfNode_.end() && IsValidNodeId(node) ? &curveLists_[found->second] : nullptr;
}

void XAnimCycle::GetAnimCurveNodeIds(XIndexArray& ids) const {
    ids.clear();
    for (const XAnimCurveList& list : curveLists_) {
        if (IsValidNodeId(list.GetNodeId())) Append(ids, list.GetNodeId());
    }
}

void XAnimCycle::AddAnimCurveList(XAnimCurveList list) {
    curveLists_.push_back(std::move(list));
    firstListOfNode_.try_emplace(curveLists_.back().GetNodeId(), curveLists_.size() - 1);
}

void XAnimCycle::IndexCurveLists() {
    firstListOfNode_.clear();
    for (std::size_t i = 0; i < curveLists_.size(); ++i)
        firstListOfNode_.try_emplace(curveLists_[i].GetNodeId(), i);
}

bool XAnimCycle::ReadChunk(TextReader& in) {
    std::uint32_t numBones = 0;
    if (!in.Expect("num_bones") || !in.ReadCount(numBones) || !NodeClass::ReadChunk(in)) return false;
    for (; numBones != 0; --numBones) {
        if (!ReadBone(in)) return false;
    }
    return ReadCurveLists(in);
}

bool XAnimCycle::ReadBone(TextReader& in) {
    XNodeId bone = 0;
    XBoneAnimKeys keys;
    if (!in.ReadField("BONE_ANIM", bone)) return false;
    // Any token serves as the opening brace, but another is damage.
    const std::string_view brace = in.Token();
    if (brace.empty()) return false;
    if (brace != "{")
        in.Warn("expected { after BONE_ANIM " + std::to_string(bone) + ", found " + Quote(brace) +
                ": it is taken for it");
    if (!keys.ReadKeys(in, numFrames_)) return false;
    if (!bones_.try_emplace(bone, std::move(keys)).second)
        LogWarning("Cycle %s animates bone %u twice, and keeps the first", GetName(), bone);
    return in.Expect("}");
}

// All else is passed over: the exporter puts the chunks of custom animation nodes here. Anything beside
// those is what the readers above did not take, after a count that was lowered, say.
bool XAnimCycle::ReadCurveLists(TextReader& in) {
    bool warned = false;
    bool nameFollows = false;
    for (std::uint64_t depth = 1; depth != 0;) {
        const std::string_view token = in.TokenOrString();
        if (token.empty()) return false;
        const bool isName = std::exchange(nameFollows, false);
        if (token == "{") {
            ++depth;
        } else if (token == "}") {
            --depth;
        } else if (token == XAnimCurveList::kKeyword) {
            XAnimCurveList list;
            if (!list.ReadChunk(in)) return false;
            AddAnimCurveList(std::move(list));
        } else if (depth == 1 && !isName) {
            nameFollows = GetModel()->FindNewNodeType(token) != nullptr;
            if (!nameFollows && !std::exchange(warned, true))
                LogWarning("Cycle %s holds text that its reader does not take, from \"%s\" on", GetName(),
                           std::string(token).c_str());
        }
    }
    return in.Good();
}

bool XAnimCycle::WriteChunk(TextWriter& out) const {
    out << "ANIM_CYCLE " << Word{'"' + std::string(GetName()) + '"'} << "\n{\n\tnum_bones " << bones_.size()
        << '\n';
    NodeClass::WriteChunk(out);
    for (const auto& [bone, keys] : bones_) {
        out << "\tBONE_ANIM " << bone << "\n\t{\n";
        keys.WriteKeys(out, numFrames_);
        out << "\t}\n";
    }
    for (const XAnimCurveList& list : curveLists_) list.WriteChunk(out);
    out << "}\n";
    return out.Good();
}

bool XAnimCycle::DoData(XFileIO& io) {
    constexpr std::size_t kLeastListBytes = 10;
    const bool moved =
        NodeClass::DoData(io) &&
        io.DoList(curveLists_, kLeastListBytes, [&io](XAnimCurveList& list) { return list.DoData(io); });
    if (io.IsReading()) IndexCurveLists();
    return moved && DoBones(io);
}

bool XAnimCycle::DoBones(XFileIO& io) {
    constexpr std::size_t kLeastBoneBytes = 16;
    std::size_t count = bones_.size();
    if (!io.DoCount(count, kLeastBoneBytes)) return false;
    if (io.IsWriting()) {
        return std::all_of(bones_.begin(), bones_.end(), [&io](auto& entry) {
            XNodeId bone = entry.first;
            return io.DoData(bone) && entry.second.DoData(io);
        });
    }
    for (; count != 0; --count) {
        XNodeId bone = 0;
        XBoneAnimKeys keys;
        if (!io.DoData(bone) || !keys.DoData(io)) return false;
        if (!bones_.try_emplace(bone, std::move(keys)).second)
            LogWarning("Cycle %s animates bone %u twice, and keeps the first", GetName(), bone);
    }
    return true;
}

void XAnimCycle::Copy(const XBase* source) {
    const auto* const cycle = NodeCast<XAnimCycle>(source);
    if (!cycle || cycle == this) return;
    NodeClass::Copy(source);
    curveLists_ = cycle->curveLists_;
    IndexCurveLists();
    bones_.insert(cycle->bones_.begin(), cycle->bones_.end());
}

bool XAnimCycle::NodeDeath(XNodeId id) {
    bones_.erase(id);
    if (const XAnimCurveList* list = FindAnimCurveList(id)) {
        curveLists_.erase(curveLists_.begin() + (list - curveLists_.data()));
        IndexCurveLists();
    }
    return XBase::NodeDeath(id);
}

void XAnimCycle::AppendLinks(XIndexArray& ids) const {
    XBase::AppendLinks(ids);
    for (const auto& entry : bones_) Append(ids, entry.first);
}

}  // namespace YRT
