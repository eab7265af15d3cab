/*
 * Checks that the About call reaches the recording desktop as a single About event carrying the
 * caption, and that copy assignment returns the object assigned to.
 */
#include "Panelyth.h"

#include <gtest/gtest.h>

namespace
{
TEST(LmrGUIUtils, AboutShowsTheAboutBoxWithTheCaption)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    LmrGUIUtils::About(CString(L"Add-in version 1.0"), nullptr);
    ASSERT_EQ(desktop.Events().size(), 1u);
    EXPECT_EQ(desktop.Events()[0].kind, DesktopEvent::Kind::About);
    EXPECT_EQ(desktop.Events()[0].caption, L"Add-in version 1.0");
}

TEST(LmrGUIUtils, AssignmentReturnsTheObject)
{
    LmrGUIUtils first;
    const LmrGUIUtils second;
    EXPECT_EQ(&(first = second), &first);
}
} // namespace
