#pragma once

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

// The highest the heap has stood above a starting point, from the sanitizers' allocation hooks.
namespace fuzz {

class HeapPeak {
public:
    /// Starts counting from the heap as it is now.
    static void Restart() {
        peak_ = live_.load();
        start_ = peak_.load();
    }
    /// Bytes above the start, at the highest.
    static std::size_t Rise() { return peak_ - start_; }

    static void OnAllocate(std::size_t size) {
        const std::size_t now = live_ += size;
        std::size_t peak = peak_;
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    static void OnFree(const volatile void* block) {
        if (block) live_ -= __sanitizer_get_allocated_size(const_cast<const void*>(block));
    }

private:
    static inline std::atomic<std::size_t> live_{0};
    static inline std::atomic<std::size_t> peak_{0};
    static inline std::atomic<std::size_t> start_{0};
};

}  // namespace fuzz
