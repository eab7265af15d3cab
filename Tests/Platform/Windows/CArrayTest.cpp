/*
 * Checks CArray growth, appending, shrinking, copying and clearing, and that out-of-range indices
 * and negative sizes throw.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

namespace
{
struct Record
{
    int first;
    int second;
};

TEST(CArray, GrowsAddsAndClears)
{
    CArray<Record, Record&> records;
    EXPECT_EQ(records.GetSize(), 0);
    // The second argument is the growth step; the three new records must come zeroed.
    records.SetSize(3, 16);
    ASSERT_EQ(records.GetSize(), 3);
    EXPECT_EQ(records[2].first, 0) << "new records start zeroed";
    Record record{4, 5};
    EXPECT_EQ(records.Add(record), 3);
    EXPECT_EQ(records[3].second, 5);
    records[0].first = 9;
    // records[0] is passed by reference and may move if the add reallocates; the value 9 must
    // still arrive.
    EXPECT_EQ(records.Add(records[0]), 4) << "an element of the array itself may be added";
    EXPECT_EQ(records[4].first, 9);
    records.SetSize(1);
    EXPECT_EQ(records.GetSize(), 1);
    EXPECT_EQ(records[0].first, 9);

    CArray<Record, Record&> copy;
    copy.Copy(records);
    EXPECT_EQ(copy.GetSize(), 1);
    records.RemoveAll();
    EXPECT_EQ(records.GetSize(), 0);
    EXPECT_EQ(copy[0].first, 9);
}

TEST(CArray, RejectsIndicesAndSizesOutsideIt)
{
    CArray<int, int> values;
    values.Add(1);
    const CArray<int, int>& constant = values;
    EXPECT_THROW(values[1], std::out_of_range);
    EXPECT_THROW(constant[-1], std::out_of_range);
    EXPECT_THROW(values.SetSize(-1), std::invalid_argument);
    EXPECT_EQ(values.GetSize(), 1);
}
} // namespace
