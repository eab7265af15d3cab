#include "AddinCaption.h"
#include "HostUtilities.h"

#include "InProcessHost.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace
{
// One row: the revision text the host reports, the index expected from it, and the whole caption
// expected after BuildCaption.
struct CaptionCase
{
    const wchar_t* revision;
    int index;
    const wchar_t* caption;
};

class Captions : public testing::TestWithParam<CaptionCase>
{
protected:
    InProcessHost host;
};

TEST_P(Captions, NameTheHostVersion)
{
    host.SetRevision(GetParam().revision);
    EXPECT_EQ(GetHostVersionIndex(&host.App()), GetParam().index);
    BuildCaption(&host.App());
    EXPECT_STREQ(AddinCaption, GetParam().caption);
    EXPECT_TRUE(host.UnreleasedReferences().empty()) << "the revision text is freed";
}

// Read across the rows: "16.2.0" gives 9 and "17.0.0" gives 10, and " 12.1" with a leading space
// still gives 5. "8.0" gives 1, but "8" with no dot gives 0, as do "7.9", "18.0", "x.1" and the
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Revisions, Captions,
    testing::Values(CaptionCase{L"16.2.0", 9, L"Corbelin for SolidWorks 2008 version 1.0"},
                    CaptionCase{L"8", 0, L"Corbelin for SolidWorks ???? version 1.0"},
                    CaptionCase{L"18.0", 0, L"Corbelin for SolidWorks ???? version 1.0"},
                    CaptionCase{L"10.5", 3, L"Corbelin for SolidWorks 2001 Plus version 1.0"},
                    CaptionCase{L"17.0.0", 10, L"Corbelin for SolidWorks 2009 version 1.0"},
                    CaptionCase{L"8.0", 1, L"Corbelin for SolidWorks 2000 version 1.0"},
                    CaptionCase{L"7.9", 0, L"Corbelin for SolidWorks ???? version 1.0"},
                    CaptionCase{L" 12.1", 5, L"Corbelin for SolidWorks 2004 version 1.0"},
                    CaptionCase{L"x.1", 0, L"Corbelin for SolidWorks ???? version 1.0"},
                    CaptionCase{L"", 0, L"Corbelin for SolidWorks ???? version 1.0"}));

TEST(Caption, OfAHostWithoutARevisionNamesNoVersion)
{
    // Empty is a host that hands out no revision and Fail is a failing call; both must fall back
    // to index 0.
    for (const HostFault fault : {HostFault::Empty, HostFault::Fail})
    {
        InProcessHost host;
        host.InjectFault(HostOperation::GetRevision, fault);
        EXPECT_EQ(GetHostVersionIndex(&host.App()), 0);
        BuildCaption(&host.App());
        EXPECT_STREQ(AddinCaption, L"Corbelin for SolidWorks ???? version 1.0");
    }
}

// The fixed text with the name removed, plus each name, must stay under half of AddinCaption's
// size. This leaves room to spare for every entry of HostVersionNames.
TEST(Caption, EveryVersionFitsTheBufferWithRoomToSpare)
{
    for (const wchar_t* name : HostVersionNames)
        EXPECT_LT(std::wcslen(L"Corbelin for  version 1.0") + std::wcslen(name),
                  std::size(AddinCaption) / 2);
}

TEST(Caption, TitlesTheWarningBoxes)
{
    InProcessHost host;
    host.SetRevision(L"15.0.1");
    BuildCaption(&host.App());
    RecordingDesktop desktop;
    // The scope installs the recording desktop, so the message box that ShowWarning opens is
    // recorded in desktop's events.
    DesktopScope scope(desktop);
    ShowWarning(L"Something failed");
    const auto boxes = desktop.EventsOf(DesktopEvent::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The caption was built from "15.0.1" before the warning was shown.
    EXPECT_EQ(boxes[0].caption, L"Corbelin for SolidWorks 2007 version 1.0");
    EXPECT_EQ(boxes[0].text, L"Something failed");
    EXPECT_EQ(boxes[0].type, MB_ICONWARNING);
}
} // namespace
