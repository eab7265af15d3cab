/*
 * Tests the CWnd window life cycle, its invalidation bookkeeping, the base child notification, and
 * CRect union and size arithmetic. A handle exists from a successful Create until DestroyWindow or
 * the destructor. GetUpdateRect reports the bounding union of invalidated areas in client
 * coordinates.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

namespace
{
class ChildWindow : public CWnd
{
public:
    // Makes the protected OnChildNotify callable from the test.
    BOOL Notify(LRESULT* result) { return OnChildNotify(0x4E, 1, 2, result); }
};

TEST(CWnd, ExistsFromCreateToDestroy)
{
    CWnd window;
    EXPECT_EQ(window.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(IsWindow(window.GetSafeHwnd()));
    ASSERT_TRUE(window.Create(nullptr, L"Window", 0, CRect(10, 10, 110, 60), nullptr, 1));
    const HWND handle = window.GetSafeHwnd();
    EXPECT_TRUE(IsWindow(handle));
    // A second Create on a live window fails and keeps the first handle.
    EXPECT_FALSE(window.Create(nullptr, L"Again", 0, CRect(0, 0, 1, 1), nullptr, 1));
    CRect client;
    window.GetClientRect(client);
    // The client rectangle has the window's size, 100 by 50, with its origin at 0,0 rather than at
    // 10,10.
    EXPECT_EQ(client, CRect(0, 0, 100, 50));
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_FALSE(IsWindow(handle));
    // Destroying a second time returns FALSE.
    EXPECT_FALSE(window.DestroyWindow());

    CWnd other;
    other.Create(nullptr, nullptr, 0, CRect(0, 0, 1, 1), nullptr, 2);
    EXPECT_NE(other.GetSafeHwnd(), handle) << "a handle is never given twice";
}

TEST(CWnd, DestructionEndsTheWindow)
{
    HWND handle = nullptr;
    {
        CWnd window;
        window.Create(nullptr, nullptr, 0, CRect(0, 0, 5, 5), nullptr, 0);
        handle = window.GetSafeHwnd();
        EXPECT_TRUE(IsWindow(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
}

TEST(CWnd, InvalidationGathersTheUpdateRegion)
{
    CWnd window;
    CRect update;
    window.InvalidateRect(nullptr);
    // Invalidating a window that has no handle is ignored rather than failing.
    EXPECT_FALSE(window.GetUpdateRect(update)) << "a window that does not exist has none";

    window.Create(nullptr, nullptr, 0, CRect(0, 0, 100, 50), nullptr, 0);
    EXPECT_FALSE(window.GetUpdateRect(update));
    const CRect part(10, 10, 20, 20);
    window.InvalidateRect(part, FALSE);
    EXPECT_TRUE(window.GetUpdateRect(update));
    EXPECT_EQ(update, part);
    const CRect other(30, 5, 40, 15);
    window.InvalidateRect(other);
    window.GetUpdateRect(update);
    // The bounding union of both parts takes left 10 and bottom 20 from the first, and top 5 and
    // right 40 from the second.
    EXPECT_EQ(update, CRect(10, 5, 40, 20));
    window.InvalidateRect(nullptr, TRUE);
    window.GetUpdateRect(update);
    // A null rectangle invalidates the whole client area.
    EXPECT_EQ(update, CRect(0, 0, 100, 50));
}

TEST(CWnd, BaseHandlesNoChildNotification)
{
    ChildWindow window;
    LRESULT result = 77;
    EXPECT_FALSE(window.Notify(&result));
    // The base returns FALSE and leaves the result as it was.
    EXPECT_EQ(result, 77);
}

TEST(CRect, UnitesRectanglesIgnoringEmptyOnes)
{
    CRect united;
    const CRect a(0, 0, 10, 10);
    const CRect empty(5, 5, 5, 9);
    // A rectangle of zero width, 5 to 5, counts as empty and is skipped on either side; when both
    // are empty the union returns FALSE and sets the result to all zeros.
    EXPECT_TRUE(united.UnionRect(a, empty));
    EXPECT_EQ(united, a);
    EXPECT_TRUE(united.UnionRect(empty, a));
    EXPECT_EQ(united, a);
    EXPECT_FALSE(united.UnionRect(empty, empty));
    EXPECT_EQ(united, CRect());
    EXPECT_EQ(CRect(1, 2, 4, 8).Width(), 3);
    EXPECT_EQ(CRect(1, 2, 4, 8).Height(), 6);
}
} // namespace
