/*
 * Checks that loading the library sets up an MFC application named Tessarc whose InitInstance
 * returns TRUE. It also checks that the library's message boxes, caught by a recording desktop,
 * carry that name as caption.
 */
#include "TessarcTestSupport.h"

#include <string>

namespace
{

TEST(CTessarc80App, IsTheApplicationOnceTheLibraryIsLoaded)
{
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    // Built with no name, it takes the library's.
    EXPECT_EQ(std::wstring(AfxGetAppName()), L"Tessarc");
    EXPECT_EQ(app->InitInstance(), TRUE);
}

TEST(CTessarc80App, CaptionsTheLibrarysMessageBoxes)
{
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    LmrGeoUtils::Message(L"Hello");
    ASSERT_EQ(desktop.Events().size(), 1u);
    EXPECT_EQ(std::wstring(desktop.Events()[0].caption.GetString()), L"Tessarc");
}

} // namespace
