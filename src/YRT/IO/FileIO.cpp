#include <YRT/IO/FileIO.h>

#include <YRT/Core/Logger.h>
#include <YRT/Platform/Platform.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace YRT {
namespace {

template <class Field>
bool FitsField(std::uint64_t value, const char* what) {
    if (value <= std::numeric_limits<Field>::max()) return true;
    LogError("The binary form cannot hold %s of %s", what, std::to_string(value).c_str());
    return false;
}

}  // namespace

XFileIO::XFileIO(const char* path, bool reading)
    : XFileIO(Platform::OpenFile(path, reading ? "rb" : "wb").release(), reading) {
    ownsFile_ = true;
}

XFileIO::XFileIO(std::FILE* file, bool reading) : file_(file), reading_(reading), counting_(false) {
    if (!file) return;
    const std::int64_t start = std::max<std::int64_t>(Platform::Tell(file), 0);
    position_ = static_cast<std::uint64_t>(start);
    if (reading && Platform::Seek(file, 0, SEEK_END)) {
        size_ = static_cast<std::uint64_t>(std::max<std::int64_t>(Platform::Tell(file), 0));
        Platform::Seek(file, start, SEEK_SET);
    }
}

bool XFileIO::Close() {
    const bool closed = !file_ || !ownsFile_ || std::fclose(file_) == 0;
    file_ = nullptr;
    counting_ = false;
    position_ = size_ = 0;
    return closed;
}

bool XFileIO::Flush() {
    if (counting_ || reading_ || !file_) return true;
    if (std::fflush(file_) != 0 && failure_.empty()) failure_ = Platform::WriteFailure();
    return failure_.empty();
}

std::size_t XFileIO::RunResult(std::uint64_t wanted, std::uint64_t moved) const {
    if (moved == wanted) return static_cast<std::size_t>(std::max<std::uint64_t>(moved, 1));
    constexpr std::uint64_t kHighest = std::numeric_limits<int>::max();
    // A transfer that the system failed has a reason, which the file's position cannot tell.
    const std::string reason = failure_.empty() ? "" : ": " + failure_;
    LogError("XFileIO::DoData : expected to read/write %d elements got %d%s",
             static_cast<int>(std::min(wanted, kHighest)), static_cast<int>(std::min(moved, kHighest)),
             reason.c_str());
    return 0;
}

bool XFileIO::Seek(std::int64_t offset) {
    const std::int64_t target = static_cast<std::int64_t>(position_) + offset;
    if (!file_ || !Platform::Seek(file_, target, SEEK_SET)) return false;
    reach_ = position_ = static_cast<std::uint64_t>(target);
    return true;
}

std::size_t XFileIO::Move(void* values, std::size_t size, std::size_t count) {
    if (!counting_ && count != 0) {
        if (!file_) return 0;
        const std::size_t wanted = count;
        count = reading_ ? std::fread(values, size, count, file_) : std::fwrite(values, size, count, file_);
        // A read that stops at the end of the file has no reason of the system's; one that the system failed
        // has, and keeps it in the same place as a failed write.
        if (count != wanted && failure_.empty() && (!reading_ || std::ferror(file_)))
            failure_ = Platform::WriteFailure();
    }
    position_ += std::uint64_t{size} * count;
    return count;
}

std::size_t XFileIO::Measure(std::size_t size, std::size_t count) {
    position_ += std::uint64_t{size} * count;
    return RunResult(count, count);
}

std::size_t XFileIO::Transfer(void* values, std::size_t size, std::size_t count) {
    return RunResult(count, Move(values, size, count));
}

std::size_t XFileIO::DoData(bool* values, std::size_t count) {
    std::size_t moved = 0;
    for (; moved < count; ++moved) {
        std::uint8_t byte = !reading_ && values[moved];
        if (Move(&byte, 1, 1) == 0) break;
        if (reading_) values[moved] = byte != 0;
    }
    return RunResult(count, moved);
}

std::size_t XFileIO::DoData(XVec3* values, std::size_t count) {
    constexpr std::size_t kSize = kFileSizeOf<XVec3>;
    if (counting_) return Measure(kSize, count);

    // In memory the vectors are padded, so they pass through a block that fits the cache.
    constexpr std::size_t kBlock = 4096;
    float packed[kBlock][3];
    std::size_t moved = 0;
    while (moved < count) {
        XVec3* const run = values + moved;
        const std::size_t wanted = std::min(kBlock, count - moved);
        for (std::size_t i = 0; !reading_ && i < wanted; ++i) std::memcpy(packed[i], &run[i], kSize);
        const std::size_t got = Move(packed, kSize, wanted);
        for (std::size_t i = 0; reading_ && i < got; ++i) run[i] = {packed[i][0], packed[i][1], packed[i][2]};
        moved += got;
        if (got != wanted) break;
    }
    return RunResult(count, moved);
}

std::size_t XFileIO::DoData(XBoneTransform* values, std::size_t count) {
    constexpr std::size_t kItemsPerPose = 3;
    for (std::size_t i = 0; i < count; ++i) {
        if (!DoEach(values[i].rotation, values[i].translate, values[i].scale)) return 0;
    }
    return std::max<std::size_t>(kItemsPerPose * count, 1);
}

std::size_t XFileIO::DoData(std::string& text) {
    if (!reading_ && !FitsField<std::uint16_t>(text.size(), "a string length")) return 0;
    auto length = static_cast<std::uint16_t>(text.size());
    if (!DoData(length) || !CanHold(length, 1)) return 0;
    if (reading_) text.resize(length);
    return Transfer(text.data(), 1, length);
}

bool XFileIO::DoCount(std::size_t& count, std::size_t leastBytes) {
    if (!reading_ && !FitsField<std::uint32_t>(count, "a count")) return false;
    auto stored = static_cast<std::uint32_t>(count);
    if (!DoData(stored) || !CanHold(stored, leastBytes)) return false;
    count = stored;
    return true;
}

bool XFileIO::CanHold(std::uint64_t count, std::uint64_t bytesEach) {
    if (!reading_) return true;
    bytesEach = std::max<std::uint64_t>(bytesEach, 1);
    const std::uint64_t fitting = Remaining() / bytesEach;
    if (count > fitting) return RunResult(count, fitting) != 0;
    reach_ = std::max(reach_, position_ + count * bytesEach);
    return true;
}

bool XFileIO::WriteSizedHeader(XChunkHeader header, std::uint64_t recordSize) {
    const std::uint64_t size = sizeof header + recordSize;
    header.size = static_cast<std::uint32_t>(size);
    return FitsField<std::uint32_t>(size, "a chunk size") && DoData(header);
}

void XFileIO::Warn(const std::string& what) const {
    LogWarning("The chunk of type %u at byte %s, at byte %s: %s", chunkType_,
               std::to_string(chunkStart_).c_str(), std::to_string(position_).c_str(), what.c_str());
}

}  // namespace YRT
