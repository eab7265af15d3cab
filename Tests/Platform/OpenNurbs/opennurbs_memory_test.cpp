#include "opennurbs_memory.h"
#include "opennurbs_test_support.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace
{
constexpr std::size_t kMiB = std::size_t(1) << 20;
// From here blocks are the layer's own, each on a huge-page boundary.
constexpr std::size_t kPooled = std::size_t(128) << 10;

bool OnHugePageBoundary(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) % (2 * kMiB) == 0;
}

TEST(Memory, BlocksOfAnySizeAreUsableToTheirEnd)
{
    for (const std::size_t bytes : {std::size_t(0), std::size_t(100), kPooled - 1, kPooled,
                                    kMiB - 1, kMiB, 5 * kMiB + 12, 2 * kMiB})
    {
        char* block = ON_AllocateArray<char>(bytes);
        ASSERT_NE(block, nullptr);
        if (bytes > 0)
        {
            block[0] = 1;
            block[bytes - 1] = 2;
        }
        if (bytes >= kPooled)
        {
            EXPECT_TRUE(OnHugePageBoundary(block)) << bytes;
        }
        ON_FreeBlock(block);
    }
    ON_FreeBlock(nullptr);
}

// A large block, freed, serves the next request of its length, also when it was shrunk first:
// its pages are not faulted in again.
TEST(Memory, AFreedLargeBlockIsTakenAgain)
{
    void* first = ON_AllocateBlock(7 * kMiB + 1);
    ON_FreeBlock(first);
    void* second = ON_AllocateBlock(7 * kMiB + kMiB / 2); // the same whole huge pages
    EXPECT_EQ(second, first);
    EXPECT_EQ(ON_ResizeBlock(second, 0, 3 * kMiB), second);
    ON_FreeBlock(second);
    void* third = ON_AllocateBlock(8 * kMiB);
    EXPECT_EQ(third, first);
    ON_FreeBlock(third);
}

// Freeing more than is kept gives back the largest blocks first, so that a small block, asked
// for again between large ones, keeps its pages.
TEST(Memory, FreeingLargeBlocksKeepsTheSmallOnes)
{
    void* small = ON_AllocateBlock(kPooled);
    ON_FreeBlock(small);
    std::vector<void*> large;
    for (int i = 0; i < 3; ++i)
        large.push_back(ON_AllocateBlock(30 * kMiB)); // 90 MiB, more than is kept
    for (void* block : large)
        ON_FreeBlock(block);
    void* again = ON_AllocateBlock(kPooled);
    EXPECT_EQ(again, small);
    ON_FreeBlock(again);
}

// A block resized across the large size in either direction, from either family, keeps what it
// is asked to keep.
TEST(Memory, ResizingKeepsTheBytesAskedFor)
{
    struct Step
    {
        std::size_t bytes;
        bool in_place;
    };
    const std::vector<Step> steps = {
        {1000, false},        {3 * kMiB, false}, {3 * kMiB + 5, true},    {9 * kMiB, false},
        {4 * kMiB + 1, true}, {kMiB / 2, false}, {kMiB / 2 - 5000, true}, {100, false},
    };
    std::size_t held = 64;
    auto* block = static_cast<unsigned char*>(std::malloc(held));
    ASSERT_NE(block, nullptr);
    std::iota(block, block + held, 0);
    for (const Step& step : steps)
    {
        const std::size_t kept = std::min<std::size_t>(held, 64);
        auto* resized = static_cast<unsigned char*>(ON_ResizeBlock(block, kept, step.bytes));
        if (step.in_place)
        {
            EXPECT_EQ(resized, block) << step.bytes;
        }
        for (std::size_t i = 0; i < kept && i < step.bytes; ++i)
            ASSERT_EQ(resized[i], static_cast<unsigned char>(i)) << step.bytes;
        resized[step.bytes - 1] = 7;
        block = resized;
        held = step.bytes;
    }
    ON_FreeBlock(block);
}

TEST(Memory, LargeBlocksInUseAreCountedInWholePages)
{
    const std::size_t before = ON_LargeBlockBytes();
    ON_ResetLargeBlockPeak();
    void* block = ON_AllocateBlock(3 * kMiB);
    EXPECT_EQ(ON_LargeBlockBytes(), before + 4 * kMiB);
    block = ON_ResizeBlock(block, 0, 2 * kMiB);
    EXPECT_EQ(ON_LargeBlockBytes(), before + 2 * kMiB);
    block = ON_ResizeBlock(block, 0, 300000); // below a megabyte: whole 4 KiB pages
    EXPECT_EQ(ON_LargeBlockBytes(), before + 303104);
    ON_FreeBlock(block);
    EXPECT_EQ(ON_LargeBlockBytes(), before);
    EXPECT_EQ(ON_LargeBlockPeakBytes(), before + 4 * kMiB);
    ON_ResetLargeBlockPeak();
    EXPECT_EQ(ON_LargeBlockPeakBytes(), before);
}

TEST(Memory, LargeArraysReserveCopyAndShrink)
{
    ON_SimpleArray<int> a;
    for (int i = 0; i < 5; ++i)
        a.Append(i);
    const int capacity = 3 << 20; // 12 MiB of ints
    a.Reserve(capacity);
    EXPECT_EQ(a.Capacity(), capacity);
    EXPECT_TRUE(OnHugePageBoundary(a.Array()));
    EXPECT_EQ(std::vector<int>(a.Array(), a.Array() + a.Count()),
              (std::vector<int>{0, 1, 2, 3, 4}));
    a.SetCount(capacity);
    EXPECT_EQ(a[capacity - 1], 0);
    a[capacity - 1] = 9;

    ON_SimpleArray<int> copy;
    copy.Append(-1);
    copy = a;
    ASSERT_EQ(copy.Count(), capacity);
    EXPECT_EQ(copy[4], 4);
    EXPECT_EQ(copy[capacity - 1], 9);

    a.SetCapacity(7); // back to a small block
    EXPECT_EQ(a.Capacity(), 7);
    EXPECT_EQ(a[4], 4);
    ON_SimpleArray<int> moved(std::move(copy));
    EXPECT_EQ(moved[capacity - 1], 9);
}
} // namespace
