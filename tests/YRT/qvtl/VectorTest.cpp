#include <qvtl/vector.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using testing::ElementsAre;

class RationedAllocator : public qvtl::QVTLCRTAllocator {
public:
    void* Allocate(std::size_t bytes) override {
        if (exhausted) return nullptr;
        ++handedOut;
        return QVTLCRTAllocator::Allocate(bytes);
    }
    void Free(void* block) override {
        ++freed;
        QVTLCRTAllocator::Free(block);
    }

    bool exhausted = false;
    int handedOut = 0;
    int freed = 0;
};

TEST(Vector, StorageIsExactAndAligned) {
    qvtl::vector<char> letters;
    for (const char letter : {'a', 'b', 'c'}) letters.push_back(letter);
    EXPECT_EQ(letters.capacity(), 3u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(letters.data()) % 16, 0u);

    letters.reserve(2);
    EXPECT_EQ(letters.capacity(), 3u);
    letters.reserve(7);
    EXPECT_EQ(letters.capacity(), 7u);
    EXPECT_THAT(letters, ElementsAre('a', 'b', 'c'));
    EXPECT_EQ(qvtl::vector<char>(letters).capacity(), 3u);

    letters.reserve(0);
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(letters.data(), nullptr);
}

TEST(Vector, ResizeKeepsTheFirstElements) {
    qvtl::vector<std::string> names{"a", "b", "c"};
    names.resize(2);
    EXPECT_EQ(names.capacity(), 2u);
    names.resize(3);
    EXPECT_THAT(names, ElementsAre("a", "b", ""));

    qvtl::vector<int> numbers{1, 2};
    numbers.resize_for_overwrite(3);
    numbers[2] = 3;
    numbers.resize(4);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 0));
}

TEST(Vector, InsertsItsOwnElements) {
    const std::string a(40, 'a');
    const std::string b(40, 'b');
    qvtl::vector<std::string> names{a, b};
    names.push_back(names[0]);
    names.insert(names.begin(), 2, names[1]);
    names.insert(names.begin() + 1, names.back());
    EXPECT_THAT(names, ElementsAre(b, a, b, a, b, a));
}

TEST(Vector, OwnsMoveOnlyElements) {
    qvtl::vector<std::unique_ptr<int>> owners;
    for (int i = 0; i < 4; ++i) owners.push_back(std::make_unique<int>(i));
    EXPECT_EQ(**owners.erase(owners.begin() + 1), 2);
    owners.pop_back();

    const auto moved = std::move(owners);
    EXPECT_THAT(moved, ElementsAre(testing::Pointee(0), testing::Pointee(2)));
}

TEST(Vector, CopiesUseTheSourcesAllocatorAndGiveEverythingBack) {
    RationedAllocator allocator;
    {
        qvtl::vector<int> source(allocator);
        source.resize(3, 7);
        qvtl::vector<int> copy{1};
        copy = source;
        EXPECT_THAT(copy, ElementsAre(7, 7, 7));
    }
    EXPECT_EQ(allocator.handedOut, 2);
    EXPECT_EQ(allocator.freed, 2);
}

TEST(Vector, ReservingAheadAllocatesRarely) {
    RationedAllocator allocator;
    qvtl::vector<int> numbers(allocator);
    for (int i = 0; i < 1024; ++i) {
        numbers.reserve_ahead();
        numbers.push_back(i);
    }
    EXPECT_EQ(allocator.handedOut, 11);  // 1, 2, 4 ... 1024
}

TEST(Vector, AFailedAllocationThrowsAndChangesNothing) {
    RationedAllocator allocator;
    qvtl::vector<int> numbers(allocator);
    numbers.push_back(5);

    // Sizes whose byte count or sum wraps around.
    EXPECT_THROW(numbers.resize(SIZE_MAX / sizeof(int) + 2), std::bad_alloc);
    EXPECT_THROW(numbers.insert(numbers.end(), SIZE_MAX, 0), std::bad_alloc);
    allocator.exhausted = true;
    EXPECT_THROW(numbers.push_back(6), std::bad_alloc);
    EXPECT_THAT(numbers, ElementsAre(5));
}

}  // namespace
