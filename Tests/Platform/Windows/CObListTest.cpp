/*
 * Checks CObList as an ordered list of object pointers: duplicates kept, Find starting from a
 * given position, removal at any place, and node reuse across many blocks of a small block size.
 */
#include "CObList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class Item : public CObject
{
};

// GetNext returns the element at position and moves position on, to null after the tail.
std::vector<CObject*> Contents(const CObList& list)
{
    std::vector<CObject*> contents;
    for (POSITION position = list.GetHeadPosition(); position != nullptr;)
        contents.push_back(list.GetNext(position));
    return contents;
}
} // namespace

TEST(CObList, KeepsElementsInOrderAndFindsThem)
{
    Item a, b, c;
    // 2 is the block size, small so that four adds need more than one block.
    CObList list(2);
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    list.AddTail(&b);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&a, &b, &c, &b}));

    POSITION first = list.Find(&b);
    ASSERT_NE(first, nullptr);
    // Searching after first must skip it and find the second b.
    POSITION second = list.Find(&b, first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find(&b, second), nullptr);
    Item absent;
    EXPECT_EQ(list.Find(&absent), nullptr);
}

TEST(CObList, RemovesAtHeadMiddleAndTail)
{
    Item a, b, c, d;
    CObList list;
    for (CObject* item : {&a, &b, &c, &d})
        list.AddTail(item);
    list.RemoveAt(list.Find(&c));
    list.RemoveAt(list.Find(&a));
    list.RemoveAt(list.Find(&d));
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&b}));
    list.AddTail(&a);
    EXPECT_EQ(Contents(list), (std::vector<CObject*>{&b, &a}));
    list.RemoveAt(list.Find(&b));
    list.RemoveAt(list.Find(&a));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    // GetHead on an empty list throws rather than returning anything.
    EXPECT_THROW(list.GetHead(), std::logic_error);
}

TEST(CObList, ReusesNodesAcrossManyBlocks)
{
    std::vector<std::unique_ptr<Item>> items(100);
    // With blocks of 3, 100 elements need many blocks, and each round must reuse the freed nodes.
    CObList list(3);
    for (int round = 0; round < 3; ++round)
    {
        for (auto& item : items)
        {
            item = std::make_unique<Item>();
            list.AddTail(item.get());
        }
        EXPECT_EQ(list.GetCount(), 100);
        // Remove every other element, then the rest, as sinks leave in any order.
        for (std::size_t i = 0; i < items.size(); i += 2)
            list.RemoveAt(list.Find(items[i].get()));
        EXPECT_EQ(list.GetCount(), 50);
        // Items 0, 2, 4 … are gone, so items[1] leads.
        EXPECT_EQ(list.GetHead(), items[1].get());
        while (!list.IsEmpty())
            list.RemoveAt(list.GetHeadPosition());
    }
}
