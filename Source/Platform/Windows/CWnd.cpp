/*
 * Models window handles and a window tree with no desktop. Handles come from a mutex-guarded
 * counter plus a set of live handles, which is what IsWindow consults. Create takes a handle and
 * links the window into its parent's child list. DestroyWindow destroys the children first,
 * unlinks the window from its parent and frees the handle, and the destructor calls it.
 * Invalidated rectangles gather into one bounding update rectangle.
 */
#include "CWnd.h"
#include "WindowStyles.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace
{
// Handles are numbers never given twice (until 2^32 windows), so a stale one is never valid.
struct WindowTable
{
    std::mutex mutex;
    std::unordered_set<HWND> live;
    UINT_PTR lastHandle = 0;
};

WindowTable& Windows()
{
    // The table is allocated once and never deleted, so windows destroyed during static
    // destruction can still release their handles.
    static WindowTable* table = new WindowTable();
    return *table;
}

HWND AllocateHandle()
{
    WindowTable& table = Windows();
    std::lock_guard<std::mutex> lock(table.mutex);
    do
    {
        // The counter wraps modulo 2^32. Zero is skipped because a null handle means no window,
        // and so is any value still live, so handles are not repeated after the wrap. For example,
        // 0xFFFFFFFF steps to 0, which is skipped, and then to 1 if 1 is free.
        table.lastHandle = (table.lastHandle + 1) & 0xFFFFFFFFu;
    } while (table.lastHandle == 0 ||
             table.live.count(reinterpret_cast<HWND>(table.lastHandle)) != 0);
    const HWND handle = reinterpret_cast<HWND>(table.lastHandle);
    table.live.insert(handle);
    return handle;
}

void ReleaseHandle(HWND handle)
{
    WindowTable& table = Windows();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.live.erase(handle);
}
} // namespace

BOOL IsWindow(HWND window)
{
    WindowTable& table = Windows();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.live.count(window) != 0 ? TRUE : FALSE;
}

CWnd::~CWnd()
{
    DestroyWindow();
}

BOOL CWnd::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // A second Create on an existing window is refused, so a window never holds two handles.
    if (m_hWnd != nullptr)
    {
        return FALSE;
    }
    m_hWnd = AllocateHandle();
    m_text = windowName;
    m_style = style;
    m_id = id;
    // A parent without a handle gets no link; the window is created but belongs to no parent.
    if (parent != nullptr && parent->m_hWnd != nullptr)
    {
        m_parent = parent;
        parent->m_children.push_back(this);
    }
    // The client area starts at the origin with the rectangle's size, so {10,20,110,70} gives
    // {0,0,100,50}.
    m_clientRect = CRect(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    m_updateRect = CRect();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
    {
        return FALSE;
    }
    // Each child's DestroyWindow erases it from this list, so the loop ends. Children go in
    // reverse creation order.
    while (!m_children.empty())
    {
        m_children.back()->DestroyWindow();
    }
    // Unlinking keeps the parent's child list free of a pointer to a window that no longer exists.
    if (m_parent != nullptr)
    {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    }
    ReleaseHandle(m_hWnd);
    m_hWnd = nullptr;
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    const BOOL wasDisabled = (m_style & WS_DISABLED) != 0 ? TRUE : FALSE;
    // The style bit changes even while the window has no handle. IsWindowEnabled still reports
    // FALSE until the window exists.
    m_style = enable ? (m_style & ~WS_DISABLED) : (m_style | WS_DISABLED);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd != nullptr && (m_style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    m_text = text;
}

CWnd* CWnd::GetNextWindow() const
{
    if (m_parent == nullptr)
    {
        return nullptr;
    }
    const auto& siblings = m_parent->m_children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    return at != siblings.end() && at + 1 != siblings.end() ? *(at + 1) : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    // Only direct children are searched, and the first match in creation order is returned.
    for (CWnd* child : m_children)
    {
        if (child->GetDlgCtrlID() == id)
        {
            return child;
        }
    }
    return nullptr;
}

void CWnd::GetClientRect(LPRECT rect) const
{
    *rect = m_clientRect;
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL)
{
    if (m_hWnd != nullptr)
    {
        // The update region is kept as one bounding box, so two distant rectangles report the box
        // that encloses both.
        m_updateRect.UnionRect(&m_updateRect, rect != nullptr ? rect : &m_clientRect);
    }
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL)
{
    if (rect != nullptr)
    {
        *rect = m_updateRect;
    }
    // Reading the update rectangle never clears it; only Create resets it.
    return !m_updateRect.IsRectEmpty();
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}
