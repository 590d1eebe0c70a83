#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Math/BoneTransform.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

namespace YRT {

static_assert(std::endian::native == std::endian::little, "the binary form is moved as it lies in memory");

/// The start of every binary chunk.
struct XChunkHeader {
    /// The chunk types that are no node type.
    enum : std::uint16_t {
        kEnd = 0,
        kInheritedDefinition = 4096,
        kNewNodeDefinition = 4097,
        kFirstInheritedNode = 0xD000,  ///< plus the definition's index
        kInheritedIndexMask = 0xFFF,
    };

    std::uint16_t type = kEnd;
    std::uint8_t hasExtraAttributes = 0;
    std::uint8_t reserved = 0;
    std::uint32_t size = 0;  ///< with this header
};

/// The bytes that one value takes in a file; for strings and lists, the least they can take.
template <class T>
inline constexpr std::size_t kFileSizeOf = std::is_trivially_copyable_v<T> ? sizeof(T)
                                                                           : sizeof(std::uint32_t);
template <>
inline constexpr std::size_t kFileSizeOf<XVec3> = 12;
template <>
inline constexpr std::size_t kFileSizeOf<XBoneTransform> = 40;
template <>
inline constexpr std::size_t kFileSizeOf<std::string> = 2;

/// A qvtl::vector or a std::vector.
template <class T>
concept ValueList = requires(T& list) {
    list.resize(0);
    list.data();
}
&&!std::is_same_v<T, std::string>;

/// Moves binary records in the one direction that it was made for, so that a single function per
/// record serves reading, writing and measuring. A failed transfer is logged.
class XFileIO {
public:
    /// Writes nothing and only counts: Tell then gives the size of what was moved.
    XFileIO() = default;
    XFileIO(const char* path, bool reading);
    /// Does not own the file.
    XFileIO(std::FILE* file, bool reading);
    XFileIO(const XFileIO&) = delete;
    XFileIO& operator=(const XFileIO&) = delete;
    ~XFileIO() { Close(); }

    /// False when an owned file could not be written out.
    bool Close();
    /// Hands what the C stream holds to the system. False when that, or an earlier write, failed.
    bool Flush();
    /// Why the first failed read, write or flush failed, in the system's words; empty when none did. A read
    /// that meets the end of the file has no such reason.
    const std::string& GetFailure() const { return failure_; }
    bool IsReading() const { return reading_; }
    bool IsWriting() const { return !reading_; }
    /// Whether it only counts. It then also calls itself writing.
    bool IsMeasuring() const { return counting_; }
    bool IsValid() const { return counting_ || (file_ && !(reading_ && std::feof(file_))); }
    std::uint64_t Tell() const { return position_; }
    /// Relative to the current position.
    bool Seek(std::int64_t offset);
    /// The bytes that are left to read.
    std::uint64_t Remaining() const { return size_ > position_ ? size_ - position_ : 0; }
    /// How far reads and accepted counts have reached since the last Seek.
    std::uint64_t Reach() const { return reach_ > position_ ? reach_ : position_; }
    /// Names the chunk that is being read, for the warnings of the records in it.
    void SetChunk(std::uint32_t type, std::uint64_t start) {
        chunkType_ = type;
        chunkStart_ = start;
    }
    /// Logs that reading passes over damage and goes on, with the chunk and the byte that it has reached:
    /// 'The chunk of type 70 at byte 120, at byte 180: ...'.
    void Warn(const std::string& what) const;

    /// A run of values. Gives their number (1 for an empty run), or 0 on failure.
    template <class T>
    requires std::is_trivially_copyable_v<T> std::size_t DoData(T* values, std::size_t count) {
        static_assert(!std::is_pointer_v<T>);
        return Transfer(values, sizeof(T), count);
    }
    std::size_t DoData(bool* values, std::size_t count);
    std::size_t DoData(XVec3* values, std::size_t count);
    std::size_t DoData(XBoneTransform* values, std::size_t count);

    /// One value.
    template <class T>
    requires std::is_trivially_copyable_v<T> std::size_t DoData(T& value) { return DoData(&value, 1); }
    /// A 16-bit length and the bytes. A longer string fails.
    std::size_t DoData(std::string& text);
    /// A 32-bit count and the elements, which may be strings or lists themselves.
    template <ValueList List>
    std::size_t DoData(List& list) {
        using Element = std::remove_reference_t<decltype(list[0])>;
        if constexpr (std::is_trivially_copyable_v<Element>) {
            std::size_t count = list.size();
            if (!DoCount(count, kFileSizeOf<Element>)) return 0;
            if (reading_) SizeForReading(list, count);
            const std::size_t moved = DoData(list.data(), count);
            if (moved == 0 && reading_) list.clear();
            return moved;
        } else {
            if (!DoList(list, kFileSizeOf<Element>,
                        [this](Element& element) { return DoData(element) != 0; }))
                return 0;
            return list.empty() ? 1 : list.size();
        }
    }

    /// Each of the values in turn, up to the first that fails.
    template <class... Values>
    bool DoEach(Values&... values) {
        return ((DoData(values) != 0) && ...);
    }

    /// A 32-bit count and that many records, each at least `leastBytes` long and moved by `doRecord`.
    template <class List, class DoRecord>
    bool DoList(List& list, std::size_t leastBytes, DoRecord doRecord) {
        std::size_t count = list.size();
        if (!DoCount(count, leastBytes)) return false;
        if (reading_) {
            list.clear();
            list.resize(count);
        }
        for (auto& record : list) {
            if (!doRecord(record)) return false;
        }
        return true;
    }

    /// A 32-bit count of things that take `leastBytes` each. One that was read has passed CanHold.
    bool DoCount(std::size_t& count, std::size_t leastBytes);
    /// When reading, fails unless the rest of the file is long enough for `count` things of `bytesEach`.
    /// Call it, or one of the operations above, before sizing anything by a count from the file.
    bool CanHold(std::uint64_t count, std::uint64_t bytesEach);

    /// Moves the header of a chunk. For writing, a dry run of `doRecord(XFileIO&)` gives its size.
    template <class DoRecord>
    bool DoChunkHeader(XChunkHeader header, DoRecord doRecord) {
        if (reading_) return DoData(header) != 0;
        XFileIO counter;
        return doRecord(counter) && WriteSizedHeader(header, counter.Tell());
    }

private:
    std::size_t Transfer(void* values, std::size_t size, std::size_t count);
    /// The result of a run of `wanted` elements of which `moved` were moved, which logs a short one.
    std::size_t RunResult(std::uint64_t wanted, std::uint64_t moved) const;
    std::size_t Move(void* values, std::size_t size, std::size_t count);
    /// Counts a run without moving it, for values that have no buffer in the file's layout.
    std::size_t Measure(std::size_t size, std::size_t count);
    bool WriteSizedHeader(XChunkHeader header, std::uint64_t recordSize);

    std::FILE* file_ = nullptr;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t reach_ = 0;
    bool reading_ = false;
    bool counting_ = true;
    bool ownsFile_ = false;
    std::string failure_;
    std::uint32_t chunkType_ = 0;
    std::uint64_t chunkStart_ = 0;
};

/// The bytes that `record.DoData(io, arguments...)` writes.
template <class Record, class... Arguments>
std::uint32_t MeasureRecord(const Record& record, Arguments... arguments) {
    XFileIO counter;
    const_cast<Record&>(record).DoData(counter, arguments...);
    return static_cast<std::uint32_t>(counter.Tell());
}

}  // namespace YRT
