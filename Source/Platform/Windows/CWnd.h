#pragma once

#include "CCmdTarget.h"
#include "CRect.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

// A window. It exists (has a handle) from Create to DestroyWindow or its destruction. The desktop
// draws nothing of it yet, so the window keeps its own update region: what was invalidated and
// would be painted next.
class WINDOWS_PLATFORM_API CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Gives the window a handle and a client area of the rectangle's size. Fails (FALSE) when
    // the window exists already.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    // Releases the handle; FALSE when there is none.
    BOOL DestroyWindow();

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
    CRect m_clientRect;
    CRect m_updateRect;
};

// Nonzero when the handle names a window that exists.
WINDOWS_PLATFORM_API BOOL IsWindow(HWND window);
