#include <algorithm>

#include "Support/LibraryTest.h"

namespace YRT {
namespace {

/// Remembers the largest block it was asked for.
class MeasuringAllocator : public qvtl::QVTLCRTAllocator {
public:
    void* Allocate(std::size_t bytes) override {
        largest = std::max(largest, bytes);
        return QVTLCRTAllocator::Allocate(bytes);
    }
    void* AllocateZeroed(std::size_t bytes) override {
        largest = std::max(largest, bytes);
        return QVTLCRTAllocator::AllocateZeroed(bytes);
    }

    std::size_t largest = 0;
};

/// Reads a list whose count is as large as the bytes after it, of elements that take more than a byte each.
template <class List>
void RefusesACountThatTheFileCannotHold(const char* what) {
    SCOPED_TRACE(what);
    constexpr std::uint32_t kCount = 1'000'000;
    const std::string bytes = Bytes().U32(kCount).Raw(std::string(kCount, '\0')).Get();
    const ScratchFolder folder;
    const std::string path = folder.Write("list.bin", bytes);

    MeasuringAllocator allocator;
    List list(allocator);
    XFileIO io(path.c_str(), true);
    EXPECT_EQ(io.DoData(list), 0u);
    EXPECT_TRUE(list.empty());
    // Refused on its count alone: nothing as large as the count's elements was made.
    EXPECT_LT(allocator.largest, bytes.size());
}

TEST(XFileIO, RefusesAListCountBeforeMakingRoomForIt) {
    RefusesACountThatTheFileCannotHold<XVec3Array>("points");
    RefusesACountThatTheFileCannotHold<XFloatArray>("floats");
    RefusesACountThatTheFileCannotHold<XIndexArray>("indices");
    RefusesACountThatTheFileCannotHold<XNameArray>("names");
}

}  // namespace
}  // namespace YRT
