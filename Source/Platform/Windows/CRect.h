#pragma once

#include "WindowsTypes.h"

#include <algorithm>

// A rectangle from its left-top to its right-bottom corner, right and bottom excluded.
class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Empty when it has no area.
    BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }

    // The smallest rectangle holding both; an empty one adds nothing.
    BOOL UnionRect(LPCRECT first, LPCRECT second)
    {
        const CRect a(*first);
        const CRect b(*second);
        if (a.IsRectEmpty())
        {
            *this = b.IsRectEmpty() ? CRect() : b;
        }
        else if (b.IsRectEmpty())
        {
            *this = a;
        }
        else
        {
            *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top),
                          std::max(a.right, b.right), std::max(a.bottom, b.bottom));
        }
        return !IsRectEmpty();
    }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    bool operator==(const RECT& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const RECT& other) const { return !(*this == other); }
};
