#include <qvtl/allocator.h>

#include <cstdint>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qvtl {
namespace {

/// A union does not destroy its member.
union LastingAllocator {
    constexpr LastingAllocator() : value() {}
    ~LastingAllocator() {}

    QVTLCRTAllocator value;
};

constinit LastingAllocator defaultAllocator;

}  // namespace

void* QVTLCRTAllocator::Allocate(std::size_t bytes) {
    // Some run times wrap around when they round a size this large up to the alignment.
    if (bytes > static_cast<std::size_t>(PTRDIFF_MAX)) return nullptr;
    void* const block = ::operator new (bytes, std::align_val_t{kAlignment}, std::nothrow);
#if defined(__linux__)
    // A large array, such as a mesh's points, is written whole soon after: in pages of 2 MB it costs a
    // fault for each of them, not one for every 4 KB.
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (block && bytes >= 2 * kHugePage) {
        // The whole pages of 2 MB within the block.
        const std::size_t skipped =
            (kHugePage - reinterpret_cast<std::uintptr_t>(block) % kHugePage) % kHugePage;
        madvise(static_cast<char*>(block) + skipped, (bytes - skipped) & ~(kHugePage - 1), MADV_HUGEPAGE);
    }
#endif
    return block;
}

void* QVTLCRTAllocator::AllocateZeroed(std::size_t bytes) {
    void* block = Allocate(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

void QVTLCRTAllocator::Free(void* block) { ::operator delete (block, std::align_val_t{kAlignment}); }

allocator* GetDefaultAllocator() noexcept { return &defaultAllocator.value; }

void* Allocate(std::size_t bytes) { return GetDefaultAllocator()->Allocate(bytes); }

void Free(void* block) { GetDefaultAllocator()->Free(block); }

}  // namespace qvtl
