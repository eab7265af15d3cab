/*
 * Tests for ON_SimpleArray and ON_ClassArray. They cover growth, appends and inserts whose source
 * lies in the array itself, index checks, count and capacity, taking over given memory, copies,
 * moves, sorting and searching. Contents and MakeArray convert arrays to and from plain vectors so
 * results compare as whole lists. Tracked counts its live instances, and ClassArrayTest checks in
 * TearDown that every test ends with none alive. That shows the class array constructs and
 * destroys each element exactly once. The HeapSortOrder table pins the order in which heap sort
 * leaves equal keys.
 */
#include "opennurbs_test_support.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
std::vector<int> Contents(const ON_SimpleArray<int>& a)
{
    // For an empty array both ends are equal, so the vector is empty.
    return std::vector<int>(a.Array(), a.Array() + a.Count());
}

ON_SimpleArray<int> MakeArray(std::initializer_list<int> values)
{
    ON_SimpleArray<int> a;
    for (int v : values)
        a.Append(v);
    return a;
}

int CompareInts(const int* a, const int* b)
{
    // Comparing rather than subtracting keeps large values of opposite sign from overflowing.
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

TEST(SimpleArray, GrowsGeometrically)
{
    ON_SimpleArray<int> a;
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 0);
    EXPECT_EQ(a.Array(), nullptr);
    int reallocations = 0;
    for (int i = 0; i < 100000; i++)
    {
        const int capacity = a.Capacity();
        a.Append(i);
        reallocations += a.Capacity() != capacity;
    }
    EXPECT_EQ(a.Count(), 100000);
    // Growing by a fixed step would take thousands of reallocations over 100000 appends. Fewer
    // than 20 means each growth multiplies the capacity.
    EXPECT_LT(reallocations, 20);
    EXPECT_EQ(a[99999], 99999);
}

TEST(SimpleArray, AppendsAnElementOfItself)
{
    ON_SimpleArray<ON_3dPoint> a;
    a.Append(ON_3dPoint(1, 2, 3));
    for (int i = 0; i < 40; i++)
        a.Append(a[0]); // several of these reallocate
    for (int i = 0; i < a.Count(); i++)
        ASSERT_EQ(a[i], ON_3dPoint(1, 2, 3));

    ON_SimpleArray<int> b = MakeArray({1, 2, 3, 4});
    b.Append(b.Count(), b.Array()); // doubles itself, reallocating
    EXPECT_EQ(Contents(b), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    // The insert shifts every element up by one, yet the value inserted is the 4 that sat at index
    // 7 before the call.
    b.Insert(0, b[7]);
    EXPECT_EQ(Contents(b), (std::vector<int>{4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

// A part of the array's room that overlaps where the appended elements go (elements past the
// count keep their values until written) is copied as it was before the call, with or without
// a reallocation.
TEST(SimpleArray, AppendsARangeOverlappingItsDestination)
{
    for (const int capacity : {8, 16})
    {
        // Capacity 8 forces a reallocation to fit 10 elements, while 16 does not. Both must copy
        // source indices 2..7, although the destination 4..9 overlaps indices 4..7.
        ON_SimpleArray<int> a(capacity);
        for (int i = 0; i < 8; i++)
            a.Append(i);
        a.SetCount(4);
        a.Append(6, a.Array() + 2);
        EXPECT_EQ(Contents(a), (std::vector<int>{0, 1, 2, 3, 2, 3, 4, 5, 6, 7}));
    }
}

TEST(SimpleArray, InsertAndRemoveKeepOrder)
{
    ON_SimpleArray<int> a = MakeArray({1, 2, 3});
    // Index Count() is a valid insert position and appends. Only -1 and positions past Count() are
    // refused.
    a.Insert(0, 0);
    a.Insert(4, 4);
    a.Insert(2, 9);
    a.Insert(-1, 7); // ignored
    a.Insert(9, 7);  // ignored
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 1, 9, 2, 3, 4}));
    a.Remove(2);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 1, 2, 3, 4}));
    // Without an index, Remove drops the last element.
    a.Remove();
    a.Remove(0);
    a.Remove(7); // ignored
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3}));
}

TEST(SimpleArray, AccessorsReturnNullOutOfRange)
{
    ON_SimpleArray<int> a;
    EXPECT_EQ(a.First(), nullptr);
    EXPECT_EQ(a.Last(), nullptr);
    EXPECT_EQ(a.At(0), nullptr);
    a = MakeArray({5, 6, 7});
    EXPECT_EQ(a.First(), a.Array());
    EXPECT_EQ(a.Last(), a.Array() + 2);
    EXPECT_EQ(a.At(1), a.Array() + 1);
    EXPECT_EQ(a.At(3), nullptr);
    EXPECT_EQ(a.At(-1), nullptr);
}

TEST(SimpleArray, CountAndCapacity)
{
    ON_SimpleArray<double> a(10);
    EXPECT_EQ(a.Capacity(), 10);
    // With capacity 10, a count of 11 is refused and the count stays 0.
    a.SetCount(11); // beyond the capacity: ignored
    EXPECT_EQ(a.Count(), 0);
    a.SetCount(3);
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(a[2], 0.0);
    a.Empty();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 10);
    // Reserve never shrinks: 5 is below the capacity 10, so nothing changes.
    a.Reserve(5);
    EXPECT_EQ(a.Capacity(), 10);
    a.Append(1.5);
    // Shrink cuts the capacity down to the count, here 1.
    a.Shrink();
    EXPECT_EQ(a.Capacity(), 1);
    a.Destroy();
    EXPECT_EQ(a.Capacity(), 0);
    EXPECT_EQ(a.Array(), nullptr);

    ON_SimpleArray<int> b = MakeArray({1, 2, 3, 4});
    b.SetCapacity(2); // drops the elements beyond
    EXPECT_EQ(Contents(b), (std::vector<int>{1, 2}));
    // AppendNew returns a reference to the new element, so it can be assigned at once. The test
    // expects a fresh element to read 0.
    b.AppendNew() = 8;
    EXPECT_EQ(b.AppendNew(), 0);
    EXPECT_EQ(Contents(b), (std::vector<int>{1, 2, 8, 0}));
    b.Zero();
    EXPECT_EQ(Contents(b), (std::vector<int>{0, 0, 0, 0}));
}

TEST(SimpleArray, TakesOverMemoryGivenToIt)
{
    ON_SimpleArray<int> a = MakeArray({1, 2});
    // The buffer is allocated with malloc and never freed here: after SetArray it belongs to the
    // array.
    int* room = static_cast<int*>(std::malloc(4 * sizeof(int)));
    room[0] = 7;
    // The count 1 keeps only room[0]. The capacity 4 lets three more appends fit before the array
    // has to grow past the given buffer.
    a.SetArray(room, 1, 4);
    EXPECT_EQ(a.Array(), room);
    EXPECT_EQ(a.Capacity(), 4);
    a.Append(8);
    EXPECT_EQ(Contents(a), (std::vector<int>{7, 8}));
    for (int i = 0; i < 3; ++i)
        a.Append(i);
    EXPECT_EQ(Contents(a), (std::vector<int>{7, 8, 0, 1, 2}));
}

TEST(SimpleArray, CopiesAndMoves)
{
    ON_SimpleArray<int> a = MakeArray({1, 2, 3});
    ON_SimpleArray<int> b(a);
    b[0] = 9;
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3}));
    b = a;
    EXPECT_EQ(Contents(b), (std::vector<int>{1, 2, 3}));
    ON_SimpleArray<int> c(std::move(b));
    EXPECT_EQ(Contents(c), (std::vector<int>{1, 2, 3}));
    // The move leaves the source empty.
    EXPECT_EQ(b.Count(), 0);
    // Self-assignment must keep the contents, not free them before copying.
    c = c;
    EXPECT_EQ(Contents(c), (std::vector<int>{1, 2, 3}));
    a.Reverse();
    EXPECT_EQ(Contents(a), (std::vector<int>{3, 2, 1}));
    a.Swap(0, 2);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3}));
}

TEST(SimpleArray, SortsAndSearches)
{
    ON_SimpleArray<int> a = MakeArray({5, 3, 9, 1, 3, 7});
    EXPECT_TRUE(a.QuickSort(CompareInts));
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 3, 3, 5, 7, 9}));
    const int key = 7;
    // After sorting, 7 sits at index 4. A missing key and an empty array both give -1.
    EXPECT_EQ(a.BinarySearch(&key, CompareInts), 4);
    const int missing = 4;
    EXPECT_EQ(a.BinarySearch(&missing, CompareInts), -1);
    EXPECT_EQ(ON_SimpleArray<int>().BinarySearch(&key, CompareInts), -1);

    ON_SimpleArray<int> b = MakeArray({5, 3, 9, 1, 3, 7, 2, 8, 6, 0, 4});
    EXPECT_TRUE(b.HeapSort(CompareInts));
    EXPECT_EQ(Contents(b), (std::vector<int>{0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9}));
    // Both sorts refuse an empty array or a null comparator.
    EXPECT_FALSE(ON_SimpleArray<int>().HeapSort(CompareInts));
    EXPECT_FALSE(b.QuickSort(nullptr));
}

// id records each element's original position, so the order of equal keys after sorting can be
// checked.
struct Keyed
{
    int key;
    int id;
};

int CompareKeys(const Keyed* a, const Keyed* b)
{
    // Subtraction is enough for the small keys used here.
    return a->key - b->key;
}

struct HeapSortCase
{
    std::vector<int> keys;
    std::vector<int> ids; // order of the original positions after sorting
};

class HeapSortOrder : public ::testing::TestWithParam<HeapSortCase>
{
};

// Each element gets its index as its id before sorting.
TEST_P(HeapSortOrder, OrdersEqualElementsAsTheTextbookHeapSort)
{
    ON_SimpleArray<Keyed> a;
    for (int i = 0; i < static_cast<int>(GetParam().keys.size()); i++)
        a.Append(Keyed{GetParam().keys[i], i});
    a.HeapSort(CompareKeys);
    std::vector<int> ids;
    for (int i = 0; i < a.Count(); i++)
        ids.push_back(a[i].id);
    EXPECT_EQ(ids, GetParam().ids);
}

// Traced by hand through the sift-down scheme. All-equal keys come out rotated by one: the
// first element moves to the end.
INSTANTIATE_TEST_SUITE_P(Table, HeapSortOrder,
                         ::testing::Values(HeapSortCase{{0, 0}, {1, 0}},
                                           HeapSortCase{{0, 0, 0, 0, 0}, {1, 2, 3, 4, 0}},
                                           HeapSortCase{{1, 0, 1, 0}, {1, 3, 2, 0}},
                                           HeapSortCase{{2, 1, 3}, {1, 0, 2}}));

// Owns heap memory and counts its live instances, so deep copies and destruction show.
struct Tracked
{
    static int live;
    std::string text;
    Tracked() : text("default") { live++; }
    explicit Tracked(std::string t) : text(std::move(t)) { live++; }
    Tracked(const Tracked& other) : text(other.text) { live++; }
    // Assignment copies into an existing instance, so the live count does not change.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { live--; }
};
int Tracked::live = 0;

int CompareTracked(const Tracked* a, const Tracked* b)
{
    return a->text.compare(b->text);
}

std::vector<std::string> Texts(const ON_ClassArray<Tracked>& a)
{
    std::vector<std::string> texts;
    for (int i = 0; i < a.Count(); i++)
        texts.push_back(a[i].text);
    return texts;
}

class ClassArrayTest : public ::testing::Test
{
protected:
    // TearDown runs after the test body's locals have been destroyed, so any Tracked left alive
    // means an element was leaked or destroyed twice.
    void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

TEST_F(ClassArrayTest, AppendsCopiesAndDestroysElements)
{
    {
        ON_ClassArray<Tracked> a;
        // The temporary is destroyed at the end of the statement, so only the copy inside the
        // array stays alive.
        a.Append(Tracked("a long text that lives on the heap, not in the string itself"));
        a.AppendNew().text = "b";
        for (int i = 0; i < 50; i++)
            a.Append(a[0]); // an element of itself, across reallocations
        // 1 appended, plus 1 from AppendNew, plus 50 copies of a[0], makes 52.
        EXPECT_EQ(a.Count(), 52);
        EXPECT_EQ(Tracked::live, 52);
        EXPECT_EQ(a[51].text, a[0].text);
        EXPECT_EQ(a[1].text, "b");

        ON_ClassArray<Tracked> copy(a);
        copy[0].text = "changed";
        EXPECT_NE(a[0].text, "changed");
        // The copy constructs 52 more elements of its own: 104 in all.
        EXPECT_EQ(Tracked::live, 104);

        // Empty destroys the elements but keeps the capacity. Only the copy's 52 remain alive.
        a.Empty();
        EXPECT_EQ(Tracked::live, 52);
        EXPECT_GE(a.Capacity(), 52);
        a.Destroy();
        EXPECT_EQ(a.Capacity(), 0);
    }
}

TEST_F(ClassArrayTest, InsertRemoveAndCount)
{
    ON_ClassArray<Tracked> a(2);
    a.Append(Tracked("x"));
    a.Append(Tracked("y"));
    // The array is full at capacity 2, so "y" must be copied before the buffer grows. The order is
    // then y x y. Inserting at 3, which equals the count, appends z, and w then goes in at 1.
    a.Insert(0, a[1]); // an element of itself, with the array full
    a.Insert(3, Tracked("z"));
    a.Insert(1, Tracked("w"));
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"y", "w", "x", "y", "z"}));
    a.Remove(1);
    // Removing index 1 drops w, and the argument-free Remove then drops the last element, z.
    a.Remove();
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"y", "x", "y"}));
    EXPECT_EQ(Tracked::live, 3);

    // Shrinking the count destroys the dropped elements, and raising it again default-constructs
    // new ones.
    a.SetCount(1);
    EXPECT_EQ(Tracked::live, 1);
    a.SetCount(a.Capacity() + 1); // ignored
    a.SetCount(3);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"y", "default", "default"}));
    // Lowering the capacity below the count of 3 destroys the third element too.
    a.SetCapacity(2);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(Tracked::live, 2);
}

TEST_F(ClassArrayTest, AssignmentReusesElements)
{
    ON_ClassArray<Tracked> a;
    a.Append(Tracked("1"));
    a.Append(Tracked("2"));
    a.Append(Tracked("3"));
    ON_ClassArray<Tracked> b(8);
    b.Append(Tracked("old"));
    b = a;
    EXPECT_EQ(Texts(b), Texts(a));
    // Assignment fills b's existing room, so b keeps its capacity of 8 instead of taking a's.
    EXPECT_EQ(b.Capacity(), 8);
    ON_ClassArray<Tracked> shorter;
    shorter.Append(Tracked("only"));
    b = shorter;
    EXPECT_EQ(Texts(b), (std::vector<std::string>{"only"}));
    b = std::move(a);
    EXPECT_EQ(Texts(b), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(a.Count(), 0);
    // 4 alive: b's 3 and shorter's 1. The move left a empty.
    EXPECT_EQ(Tracked::live, 4);
}

TEST_F(ClassArrayTest, SortsWithoutLosingElements)
{
    ON_ClassArray<Tracked> a;
    for (const char* t : {"pear", "apple", "fig", "kiwi", "date"})
        a.Append(Tracked(t));
    // b is a deep copy, so the two sorts run on separate elements.
    ON_ClassArray<Tracked> b(a);
    EXPECT_TRUE(a.QuickSort(CompareTracked));
    EXPECT_TRUE(b.HeapSort(CompareTracked));
    const std::vector<std::string> sorted{"apple", "date", "fig", "kiwi", "pear"};
    EXPECT_EQ(Texts(a), sorted);
    EXPECT_EQ(Texts(b), sorted);
    const Tracked key("kiwi");
    // "kiwi" sits at index 3 in the sorted five.
    EXPECT_EQ(a.BinarySearch(&key, CompareTracked), 3);
    a.Reverse();
    EXPECT_EQ(a[0].text, "pear");
    EXPECT_EQ(a.First()->text, "pear");
    EXPECT_EQ(a.Last()->text, "apple");
    // With five elements, index 5 is one past the end.
    EXPECT_EQ(a.At(5), nullptr);
}
} // namespace
