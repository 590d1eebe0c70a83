#pragma once

#include <cstddef>

namespace qvtl {

/// The alignment, in bytes, of every block that an allocator hands out.
inline constexpr std::size_t kAlignment = 16;

/// Where a container's storage comes from and goes back to.
class allocator {
public:
    virtual ~allocator() = default;

    /// A new block, or null when there is no memory.
    virtual void* Allocate(std::size_t bytes) = 0;
    /// A new block filled with zeros, or null when there is no memory.
    virtual void* AllocateZeroed(std::size_t bytes) = 0;
    /// Releases a block of this allocator. Null is allowed.
    virtual void Free(void* block) = 0;
};

/// Takes its blocks from the run time's aligned allocation.
class QVTLCRTAllocator : public allocator {
public:
    void* Allocate(std::size_t bytes) override;
    void* AllocateZeroed(std::size_t bytes) override;
    void Free(void* block) override;
};

/// The process-wide allocator. It is never destroyed, so static containers may use it.
allocator* GetDefaultAllocator() noexcept;

/// A block of the default allocator, or null when there is no memory.
void* Allocate(std::size_t bytes);
/// Releases a block of the default allocator. Null is allowed.
void Free(void* block);

}  // namespace qvtl
