#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// A progress window on the current desktop. The object may be built whether or not progress is
// shown; it shows a window only from StartProgress to EndProgress (or its destruction), and
// remembers range, position and status meanwhile. The desktop that was current at StartProgress
// shows the window to its end.
class PANELYTH_CLASS LmrProgress
{
public:
    // The title, a second text shown under it, the range, and the parent window (the desktop
    // places the window; the parent does not change it).
    LmrProgress(CString title, CString text, double minimum, double maximum, CWnd* parent);
    // Ends the window if it is still shown.
    ~LmrProgress();
    LmrProgress(const LmrProgress&) = delete;
    LmrProgress& operator=(const LmrProgress&) = delete;

    // Replaces the maximum: the item count.
    void SetMax(double maximum);
    // Shows the window with the current range, position and status.
    void StartProgress();
    // Moves to a position, or by a step.
    void SetCurrent(double position);
    void StepIt(double step);
    // The status line under the bar.
    void SetStatus(CString status);
    // Closes the window.
    void EndProgress();

private:
    CString m_title;
    CString m_text;
    double m_minimum;
    double m_maximum;
    double m_position;
    CString m_status;
    Desktop* m_desktop = nullptr; // the desktop showing the window, null while none is shown
    int m_window = 0;
};
