// The frame that XBase puts around a class's body, in both forms.

#include <YRT/Core/Base.h>
#include <YRT/Core/ExtraAttributes.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/NewNode.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

#include <utility>

namespace YRT {

bool XBase::SavesExtraAttributes() const { return extraAttributes_ && Saves(kSaveExtraAttributes); }

std::string XBase::ChunkKeyword() const {
    // An inherited header serves only where it reads back as this class; else the class's own does.
    const XInheritedNode* const readAs = inherited_ ? inherited_->GetReadBackAs() : nullptr;
    if (readAs && readAs->GetBaseType() == GetApiType()) return readAs->GetHeader();
    if (const XNewNodeType* definition = GetDefinition()) return definition->GetHeader();
    const IXCreateBase* const factory = XTypeRegistry::FindCreator(GetApiType());
    return factory ? factory->GetChunkName() : "";
}

bool XBase::Write(TextWriter& out) const {
    return WriteChunkHeader(out) && WriteChunk(out) && WriteChunkFooter(out);
}

bool XBase::WriteChunkHeader(TextWriter& out) const {
    if (id_ == 0) return false;
    const std::string keyword = ChunkKeyword();
    if (keyword.empty()) {
        LogError("Node %s has no chunk name: its type %u is not registered", GetName(), GetApiType());
        return false;
    }
    out.Pad(Word{keyword});  // a record names its type by a number, however long a file makes the header
    out << ' ' << Word{name_} << "\n{\n\tid " << id_ << '\n';
    return out.Good();
}

bool XBase::WriteChunkFooter(TextWriter& out) const {
    if (SavesExtraAttributes()) {
        extraAttributes_->Write(out);
        WriteConnections(out);
    }
    out << "}\n";
    return out.Good();
}

bool XBase::WriteConnections(TextWriter& out) const {
    if (extraAttributes_) extraAttributes_->WriteConnections(out, *model_);
    return out.Good();
}

bool XBase::Read(TextReader& in) { return ReadChunkHeader(in) && ReadChunk(in) && ReadChunkFooter(in); }

bool XBase::ReadChunkHeader(TextReader& in) {
    if (const std::string_view brace = in.Token(); !brace.starts_with('{')) {
        LogError("File IO error, malformed chunk header in chunk %s", std::string(brace).c_str());
        return false;
    }
    if (!in.Token().starts_with("id")) return in.Fail("expected the chunk to begin with its id");
    const std::string written(in.PeekToken());
    if (!in.Read(id_)) return false;
    // A negative id reads as its two's complement, as a link does.
    if (written.starts_with('-') || !IsOwnIdInRange(id_))
        in.Warn("expected an id from 1 to 4294967294, found " + Quote(written));
    return in.Good();
}

bool XBase::ReadChunk(TextReader& in) { return in.Good(); }

// Other tokens are passed over without counting braces: the bodies of custom nodes rely on it. In any other
// chunk they are what its reader did not take, which is damage: a count that was lowered, say.
bool XBase::ReadChunkFooter(TextReader& in) {
    std::string_view token = in.Token();
    if (in.Failed()) return false;
    if (token == "}") return in.Good();
    bool warned = GetDefinition() != nullptr;
    do {
        if (token == "EXTRA_ATTRIBUTES") {
            ResetExtraAttributes().Read(in);
        } else if (token == "CONNECTIONS" && extraAttributes_) {
            ReadConnections(in);
        } else if (!std::exchange(warned, true)) {
            LogWarning("Chunk %s %s holds text that its reader does not take, from \"%s\" on",
                       ChunkKeyword().c_str(), GetName(), std::string(token).c_str());
        }
        token = in.Token();
        if (in.Failed()) {
            LogError("corrupt file");
            return false;
        }
    } while (in.Good() && !token.starts_with('}'));

    if (!in.Good()) LogError("Unexpected end of file");
    return in.Good();
}

void XBase::WarnOfMissingLinks() const {
    XIndexArray links;
    AppendLinks(links);
    std::size_t missing = 0;
    XNodeId first = 0;
    for (const XNodeId id : links) {
        if (id == 0 || id == kNoNodeLink || IsValidNodeId(id)) continue;
        if (missing++ == 0) first = id;
    }
    if (missing == 0) return;
    const std::string more = missing == 1 ? "" : " and " + std::to_string(missing - 1) + " more";
    LogWarning("Chunk %s %s refers to node %u%s, which the file does not hold", ChunkKeyword().c_str(),
               GetName(), first, more.c_str());
}

bool XBase::ReadConnections(TextReader& in) {
    XExtraAttributes none;
    return (extraAttributes_ ? *extraAttributes_ : none).ReadConnections(in);
}

bool XBase::DoChunkHeader(XFileIO& io) {
    XChunkHeader header;
    if (io.IsReading()) {
        if (!io.DoData(header)) return false;
        if (header.hasExtraAttributes == 1) ResetExtraAttributes();
        return true;
    }
    if (inherited_ && inherited_->GetIndex() > XChunkHeader::kInheritedIndexMask) {
        LogError("The binary form cannot hold node %s: its type is past the 4096th inherited one", GetName());
        return false;
    }
    header.type = static_cast<std::uint16_t>(inherited_ ? inherited_->GetTypeId() : GetApiType());
    header.hasExtraAttributes = SavesExtraAttributes();
    return io.DoChunkHeader(header, [this](XFileIO& counter) { return DoData(counter); });
}

bool XBase::DoData(XFileIO& io) {
    std::string name = name_;
    SanitiseName(name);
    if (!io.DoEach(name, id_)) return false;
    if (io.IsReading()) {
        SanitiseName(name);
        name_ = std::move(name);
    }
    const bool hasBlock = io.IsReading() ? extraAttributes_ != nullptr : SavesExtraAttributes();
    return !hasBlock || extraAttributes_->DoData(io, model_);
}

std::uint32_t XBase::GetDataSize() const {
    return std::uint32_t{sizeof(XChunkHeader)} + MeasureRecord(*this);
}

}  // namespace YRT
