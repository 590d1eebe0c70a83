// The chunks of the binary form.

#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/NewNode.h>
#include <YRT/Core/SaveOrder.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/FileHeader.h>
#include <YRT/IO/FileIO.h>

#include <cerrno>
#include <cstring>

namespace YRT {
namespace {

/// While it lives, keeps the first error among the library's messages, which reach the logger that was
/// current as before. A record that fails logs why; the chunk that is then skipped names that reason.
class FirstError final : public XBasicLogger {
public:
    FirstError() : next_(GetLogger()) { SetLogger(this); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;
    ~FirstError() override { SetLogger(next_); }

    /// What was logged, or `otherwise` when nothing was.
    std::string Or(const char* otherwise) const { return first_.empty() ? otherwise : first_; }

    using XBasicLogger::Log;
    void Log(int level, const std::string& message) override {
        next_->Log(level, message);
        if (level == kLogError && first_.empty()) first_ = message;
    }

private:
    XBasicLogger* const next_;
    std::string first_;
};

}  // namespace

class XModel::BinaryLoader {
public:
    BinaryLoader(XModel& model, XFileIO& io, bool readAnimCycles)
        : model_(model),
          io_(io),
          readAnimCycles_(readAnimCycles),
          firstInherited_(model.GetNumInheritedNodes()),
          overrunAllowance_(2 * io.Remaining() + kLeastOverrunAllowance) {}

    // A good record is not held to its size field, which is then only warned of: reading goes on where the
    // record ends, as it always has.
    int ReadChunks() {
        while (io_.Remaining() != 0) {
            start_ = io_.Tell();
            if (!io_.DoData(header_)) return kReadWriteError;
            io_.SetChunk(header_.type, start_);
            if (header_.type == XChunkHeader::kEnd) {
                // The writers end a file with its last chunk: a mark with more behind it is damage.
                if (io_.Remaining() != 0)
                    LogWarning("The chunks end early, at byte %s: a chunk of type 0 is followed by %s bytes",
                               std::to_string(start_).c_str(), std::to_string(io_.Remaining()).c_str());
                break;
            }
            if (!ReadChunk()) return kReadWriteError;
        }
        return kSuccess;
    }

private:
    static constexpr std::uint64_t kLeastOverrunAllowance = 16 << 20;

    bool ReadChunk() {
        switch (header_.type) {
            case XFn::kInfo: return ReadInfo();
            case XChunkHeader::kInheritedDefinition: return ReadInheritedDefinition();
            case XChunkHeader::kNewNodeDefinition: return ReadNewNodeDefinition();
            default: return ReadNode();
        }
    }

    bool ReadInfo() {
        model_.info_.reset();
        auto info = std::make_unique<XInfo>();
        const FirstError reason;
        if (!info->DoData(io_)) return SkipFailedRecord(reason.Or("the record is not whole"));
        // The record names no texture-data file: a binary file carries its images itself.
        model_.info_ = std::move(info);
        WarnOfInexactSize("INFO record");
        return true;
    }

    bool ReadInheritedDefinition() {
        XInheritedNode definition;
        if (!definition.DoData(io_)) return false;
        WarnOfInexactSize("definition of inherited type " + std::string(definition.GetHeader()));
        // An index counts within its own file, so one in the base type is resolved here.
        if (definition.GetBaseType() >= XChunkHeader::kFirstInheritedNode) {
            const XInheritedNode* const base = FindDefinition(definition.GetBaseType());
            definition.SetBaseType(base ? base->GetBaseType() : XFn::Type{XFn::kBase});
        }
        model_.AddInheritedNode(std::move(definition));
        return true;
    }

    bool ReadNewNodeDefinition() {
        XNewNodeType definition;
        if (!definition.DoData(io_)) return false;
        WarnOfInexactSize("definition of custom type " + std::string(definition.GetHeader()));
        model_.AddNewNodeType(std::move(definition));
        return true;
    }

    const XInheritedNode* FindDefinition(XFn::Type code) const {
        return model_.GetInheritedNode(firstInherited_ + (code & XChunkHeader::kInheritedIndexMask));
    }

    bool ReadNode() {
        const FirstError reason;
        std::unique_ptr<XBase> node = CreateNodeById(&model_, header_.type, firstInherited_);
        if (!node) {
            const bool inherited = header_.type >= XChunkHeader::kFirstInheritedNode;
            WarnOfSkip(reason.Or(inherited ? "the file declares no inherited type of its index"
                                           : "no node type of this number can be made"));
            return SkipChunk();
        }
        // Left out at the caller's wish, which is no damage.
        if (node->HasFn(XFn::kAnimCycle) && !readAnimCycles_) return SkipChunk();

        const std::size_t instancesBefore = model_.instances_.size();
        if (header_.hasExtraAttributes == 1) node->ResetExtraAttributes();
        if (!node->DoData(io_)) {
            model_.DiscardInstancesFrom(instancesBefore);
            return SkipFailedRecord(reason.Or("the record is not whole"));
        }
        WarnOfInexactSize("node \"" + std::string(node->GetName()) + '"');
        // The writer gives the records of cycles, and of nodes that have none, the id 0.
        if (node->GetID() == kNoNodeLink)
            io_.Warn("expected an id from 0 to 4294967294 for node \"" + std::string(node->GetName()) +
                     "\", found 4294967295, which marks no node");
        model_.Adopt(std::move(node));
        return true;
    }

    /// A record that takes more or fewer bytes than its chunk holds is read wrongly, or is followed by bytes
    /// that are then read as chunks: either may lose what follows without failing the load.
    void WarnOfInexactSize(const std::string& what) const {
        const std::uint64_t taken = io_.Tell() - start_;
        if (taken == header_.size) return;
        LogWarning("The chunk of type %u at byte %s holds %u bytes, but its %s took %s",
                   unsigned{header_.type}, std::to_string(start_).c_str(), header_.size, what.c_str(),
                   std::to_string(taken).c_str());
    }

    void WarnOfSkip(const std::string& reason) const {
        LogWarning("Skipped the chunk of type %u at byte %s: %s", unsigned{header_.type},
                   std::to_string(start_).c_str(), reason.c_str());
    }

    bool SkipFailedRecord(const std::string& reason) {
        LogWarning("Could not read the chunk of type %u at byte %s: %s", unsigned{header_.type},
                   std::to_string(start_).c_str(), reason.c_str());
        // Each bad record may run on to the end of the file before it fails. Without a bound on that,
        // a file made of them would take time in the square of its size.
        const std::uint64_t overrun = io_.Reach() - std::min(io_.Reach(), start_ + header_.size);
        if (overrun > overrunAllowance_) {
            LogError("Too many records run past the end of their chunks");
            return false;
        }
        overrunAllowance_ -= overrun;
        return SkipChunk();
    }

    bool SkipChunk() {
        if (header_.size == 0) {
            LogError("XModel::LoadBin : header byte size 0");
            return false;
        }
        const std::uint64_t next = start_ + header_.size;
        if (header_.size < sizeof header_ || next > io_.Tell() + io_.Remaining()) {
            LogError("The chunk of type %u at byte %s cannot have a size of %u", unsigned{header_.type},
                     std::to_string(start_).c_str(), header_.size);
            return false;
        }
        return io_.Seek(static_cast<std::int64_t>(next) - static_cast<std::int64_t>(io_.Tell()));
    }

    XModel& model_;
    XFileIO& io_;
    const bool readAnimCycles_;
    const std::uint32_t firstInherited_;
    std::uint64_t overrunAllowance_;
    std::uint64_t start_ = 0;
    XChunkHeader header_;
};

int XModel::LoadBin(const std::string& path, bool readAnimCycles) {
    XFileIO io(path.c_str(), true);
    if (!io.IsValid()) {
        LogError("file \"%s\" failed to open: %s", path.c_str(), std::strerror(errno));
        return kCannotOpen;
    }
    char header[FileHeader::kSize];
    if (!io.DoData(header, sizeof header) || ReadImages(io) != kSuccess) return kReadWriteError;
    const std::size_t nodesBefore = CountNodesAndCycles();
    return WarnIfNoNodes(BinaryLoader(*this, io, readAnimCycles).ReadChunks(), nodesBefore, path);
}

int XModel::SaveBin(std::FILE* file) const {
    XFileIO io(file, false);
    return SaveBin(io);
}

int XModel::SaveBin(XFileIO& io) const {
    const auto write = [&io](const auto& chunk) { return chunk->DoChunkHeader(io) && chunk->DoData(io); };
    const auto writeAll = [&write](const auto& chunks) {
        return std::all_of(chunks.begin(), chunks.end(), write);
    };

    std::string header = FileHeader::Text(FileHeader::kBinary);
    const bool written = io.DoData(header.data(), header.size()) && WriteImages(io) == kSuccess &&
                         (!info_ || info_->DoData(io)) &&
                         std::all_of(newNodeTypes_.begin(), newNodeTypes_.end(),
                                     [&](const auto& entry) { return write(entry.second); }) &&
                         writeAll(inherited_) && writeAll(NodesInSaveOrder(*this)) &&
                         (!saveFlags_.IsSet(kSaveAnimCycles) || writeAll(animCycles_));
    return written && io.Flush() ? kSuccess : kReadWriteError;
}

}  // namespace YRT
