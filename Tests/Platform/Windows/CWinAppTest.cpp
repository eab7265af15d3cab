/*
 * Exercises CWinApp: its message map chains from a derived class through CWinApp to a root map
 * with no base; each application is current while it lives; and AfxMessageBox shows on the current
 * desktop with the current application's name as caption. TestApp exposes the protected map
 * accessors so that the chain can be walked directly.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

namespace
{
class TestApp : public CWinApp
{
public:
    explicit TestApp(LPCTSTR name) : CWinApp(name) {}
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        return TRUE;
    }
    // Map returns the most-derived map through the virtual call; BaseMap returns CWinApp's own
    // map, which the chain must reach next.
    const AFX_MSGMAP* Map() const { return GetMessageMap(); }
    static const AFX_MSGMAP* BaseMap() { return CWinApp::GetThisMessageMap(); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
END_MESSAGE_MAP()

TEST(CWinApp, MessageMapChainsToTheBaseClassMaps)
{
    TestApp app(L"Maps");
    const AFX_MSGMAP* map = app.Map();
    ASSERT_NE(map, nullptr);
    // TestApp's map is empty, so its first entry is already the AfxSig_end terminator.
    EXPECT_EQ(map->lpEntries[0].nSig, AfxSig_end);
    ASSERT_NE(map->pfnGetBaseMap, nullptr);
    const AFX_MSGMAP* appMap = map->pfnGetBaseMap();
    EXPECT_EQ(appMap, TestApp::BaseMap());
    ASSERT_NE(appMap->pfnGetBaseMap, nullptr);
    const AFX_MSGMAP* rootMap = appMap->pfnGetBaseMap();
    EXPECT_EQ(rootMap->pfnGetBaseMap, nullptr);
    EXPECT_EQ(rootMap->lpEntries[0].nSig, AfxSig_end);
}

TEST(CWinApp, IsCurrentWhileItLivesAndNamesItsMessageBoxes)
{
    // This holds only while no application object exists outside this test.
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetAppName(), nullptr);
    RecordingDesktop desktop;
    DesktopScope scope(desktop);
    {
        // Constructing an application makes it current, and destroying it restores the one before,
        // so inner hides outer only inside the nested block.
        TestApp outer(L"Outer");
        EXPECT_EQ(AfxGetApp(), &outer);
        EXPECT_TRUE(outer.InitInstance());
        {
            TestApp inner(L"Inner");
            EXPECT_EQ(AfxGetApp(), &inner);
            // With nothing queued, the recording desktop gives the positive answer, IDOK for the
            // default MB_OK box.
            EXPECT_EQ(AfxMessageBox(L"From inner"), IDOK);
        }
        EXPECT_EQ(AfxGetApp(), &outer);
        desktop.QueueAnswer(IDCANCEL);
        EXPECT_EQ(AfxMessageBox(L"From outer", MB_OKCANCEL | MB_ICONWARNING, 12), IDCANCEL);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    // With no application, the caption falls back to "Error", as events[2] checks.
    AfxMessageBox(L"No application");

    const auto& events = desktop.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].caption, L"Inner");
    EXPECT_EQ(events[0].text, L"From inner");
    EXPECT_EQ(events[0].type, MB_OK);
    EXPECT_EQ(events[1].caption, L"Outer");
    EXPECT_EQ(events[1].type, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_EQ(events[2].caption, L"Error");
}

TEST(CWinApp, WithoutANameTakesItsModulesName)
{
    TestApp app(nullptr);
    // A null name takes the module's name, which here is the test program's own file name.
    EXPECT_STREQ(app.m_pszAppName, L"WindowsTests");
}
} // namespace
