#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// The client area of a multiple-document frame, painted with a background colour and an
// optional bitmap placed by the display mode (at the origin for a custom placement).
class PANELYTH_CLASS LmrMDIClient : public CWnd
{
public:
    enum DisplayModesEnum
    {
        dispTile,
        dispCenter,
        dispStretch,
        dispCustom
    };

    LmrMDIClient();

    DWORD GetBkColor() const { return m_bkColor; }
    DisplayModesEnum GetDisplayMode() const { return m_displayMode; }
    const CString& GetFileName() const { return m_fileName; }
    const CPoint& GetOrigin() const { return m_origin; }
    const CSize& GetImageSize() const { return m_imageSize; }
    int GetAutoSaveRestore() const { return m_autoSaveRestore; }

    void SetAutoSaveRestore(int autoSaveRestore) { m_autoSaveRestore = autoSaveRestore; }
    void SetOrigin(int x, int y, int redraw = TRUE)
    {
        m_origin = CPoint(x, y);
        RedrawIfAsked(redraw);
    }
    void SetOrigin(const CPoint& origin, int redraw = TRUE)
    {
        m_origin = origin;
        RedrawIfAsked(redraw);
    }

    // The setters below redraw an existing client area when redraw is exactly TRUE.
    void SetBkColor(COLORREF color, int redraw = TRUE);
    void SetDisplayMode(DisplayModesEnum mode, int redraw = TRUE);
    // Takes the background bitmap from a BMP file; FALSE, and nothing changed, when the file
    // cannot be read as one.
    BOOL SetBitmap(LPCTSTR fileName, int redraw = TRUE);

private:
    void RedrawIfAsked(int redraw)
    {
        if (redraw == 1 && IsWindow(m_hWnd))
        {
            InvalidateRect(nullptr, TRUE);
        }
    }

    COLORREF m_bkColor;
    DisplayModesEnum m_displayMode = dispTile;
    CString m_fileName;
    CPoint m_origin;
    CSize m_imageSize;
    int m_autoSaveRestore = 0;
};
