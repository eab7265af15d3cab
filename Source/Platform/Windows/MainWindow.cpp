/*
 * Forwards AfxGetMainWnd to the current desktop, which keeps the main window.
 */
#include "MainWindow.h"
#include "Desktop.h"

CWnd* AfxGetMainWnd()
{
    return CurrentDesktop().MainWindow();
}
