#pragma once

#include "CCmdTarget.h"
#include "CRect.h"
#include "CString.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

#include <vector>

// A window. It exists (has a handle) from Create to DestroyWindow or its destruction. The desktop
// draws nothing of it, so the window keeps what it would show itself: its text, style, enabled
// state, child windows and update region (what was invalidated and would be painted next).
class WINDOWS_PLATFORM_API CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Gives the window a handle, its text, style and id, and a client area of the rectangle's
    // size; with a parent that exists it becomes one of its children. Fails (FALSE) when the
    // window exists already. WS_DISABLED in the style creates it disabled.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    // Releases the handle, after the children's; FALSE when there is none.
    BOOL DestroyWindow();

    // Enables or disables input to the window; nonzero when it was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const { return m_style; }
    int GetDlgCtrlID() const { return int(m_id); }
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const { text = m_text; }
    // The child window with the id, or null.
    CWnd* GetDlgItem(int id) const;
    // The next sibling in its parent's child order (creation order), or null.
    CWnd* GetNextWindow() const;

    // The handle, or null while the window does not exist. Call it on an object, never through
    // a null pointer.
    HWND GetSafeHwnd() const { return m_hWnd; }
    void GetClientRect(LPRECT rect) const;

    // Adds the rectangle (client coordinates; null for the whole client area) to the update
    // region. Nothing happens while the window does not exist.
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    // The bounding rectangle of the update region; nonzero when it is not empty.
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);

    HWND m_hWnd = nullptr;

protected:
    // Called for a message that the child sent to its parent; nonzero when the child handled it
    // and stored the result. The base handles nothing.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    CString m_text;
    DWORD m_style = 0;
    UINT m_id = 0;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    CRect m_clientRect;
    CRect m_updateRect;
};

// Nonzero when the handle names a window that exists.
WINDOWS_PLATFORM_API BOOL IsWindow(HWND window);
