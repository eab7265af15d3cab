/*
 * Checks the nested wait cursor count through a recording desktop, and that AfxGetMainWnd returns
 * the desktop's main window.
 */
#include "CWnd.h"
#include "DesktopScope.h"
#include "MainWindow.h"
#include "RecordingDesktop.h"
#include "WaitCursor.h"

#include <gtest/gtest.h>

namespace
{
// Only the shown or hidden flag of each wait-cursor event, in the order recorded.
std::vector<bool> WaitCursorStates(const RecordingDesktop& desktop)
{
    std::vector<bool> states;
    for (const DesktopEvent& event : desktop.EventsOf(DesktopEvent::Kind::WaitCursor))
        states.push_back(event.shown);
    return states;
}

class Target : public CCmdTarget
{
};
} // namespace

TEST(WaitCursor, NestedRequestsShowItOnceUntilTheLastEnds)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    Target target;
    // The first begin shows the cursor (true). The nested CWaitCursor adds nothing, Restore shows
    // it again (true) while the count is held, and the last end hides it (false).
    target.BeginWaitCursor();
    {
        CWaitCursor wait;
        wait.Restore();
    }
    target.EndWaitCursor();
    // An end without a begin changes nothing; a restore without a count shows nothing.
    target.EndWaitCursor();
    target.RestoreWaitCursor();
    EXPECT_EQ(WaitCursorStates(desktop), (std::vector<bool>{true, true, false}));
}

TEST(MainWindow, IsTheDesktopsMainWindow)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    // No main window is set until SetMainWindow is called.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    CWnd window;
    desktop.SetMainWindow(&window);
    EXPECT_EQ(AfxGetMainWnd(), &window);
}
