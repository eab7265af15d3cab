/*
 * Checks the huge-page helpers. ON_AllocateOnHugePages must give writable room for any byte count,
 * zero included. ON_ReserveOnHugePages grows an ON_SimpleArray while keeping its elements, and
 * ON_CopyOnHugePages replaces a target's contents with a copy of the source.
 */
#include "opennurbs_huge_pages.h"
#include "opennurbs_test_support.h"

#include <vector>

namespace
{
TEST(HugePages, RoomOfAnySizeIsUsableToItsEnd)
{
    // The sizes are zero, less than a page, exactly 1 MiB and an odd count past 5 MiB. Writing the
    // first and the last byte shows that the whole block is usable.
    for (const std::size_t bytes :
         {std::size_t(0), std::size_t(100), std::size_t(1) << 20, (std::size_t(5) << 20) + 12})
    {
        char* block = ON_AllocateOnHugePages<char>(bytes);
        ASSERT_NE(block, nullptr);
        if (bytes > 0)
        {
            block[0] = 1;
            block[bytes - 1] = 2;
        }
        std::free(block);
    }
}

TEST(HugePages, ReservingKeepsTheElementsAndGivesTheCapacityAsked)
{
    ON_SimpleArray<int> a;
    for (int i = 0; i < 5; ++i)
        a.Append(i);
    const int capacity = 3 << 20; // 12 MiB of ints
    ON_ReserveOnHugePages(a, capacity);
    EXPECT_EQ(a.Capacity(), capacity);
    EXPECT_EQ(std::vector<int>(a.Array(), a.Array() + a.Count()),
              (std::vector<int>{0, 1, 2, 3, 4}));
    const int* kept = a.Array();
    // A request below the current capacity must leave the same buffer in place.
    ON_ReserveOnHugePages(a, 10); // less than there is: nothing changes
    EXPECT_EQ(a.Array(), kept);
    a.SetCount(capacity);
    // The reserved room is expected to read as zero at its last element once SetCount exposes it.
    EXPECT_EQ(a[capacity - 1], 0);
    a.SetCapacity(7); // shrinks like any array
    EXPECT_EQ(a.Capacity(), 7);
    EXPECT_EQ(a[4], 4);
}

TEST(HugePages, CopiesAreEqual)
{
    ON_SimpleArray<double> source;
    for (int i = 0; i < 200000; ++i)
        source.Append(0.5 * i);
    ON_SimpleArray<double> target;
    target.Append(9.0);
    ON_CopyOnHugePages(target, source);
    ASSERT_EQ(target.Count(), source.Count());
    EXPECT_EQ(target[0], 0.0);
    EXPECT_EQ(target[199999], 0.5 * 199999);
}
} // namespace
