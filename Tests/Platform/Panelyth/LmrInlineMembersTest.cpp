/*
 * Exercises small members of several window classes: toolbar options, bitmap loading and child
 * notifications, the check message box's defaults, the drop filter of the file list control, the
 * button's version, the MDI client's settings, redraws and bitmap size, and copying of the splash
 * screen and balloon. Bitmap files are written to temporary files and removed at the end of their
 * test.
 */
#include "Panelyth.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// Makes the protected OnChildNotify callable from the test; nothing else changes.
class Toolbar : public LmrToolbar
{
public:
    using LmrToolbar::OnChildNotify;
};

TEST(LmrToolbar, KeepsItsOptionsAndRedrawsWhenTheyChange)
{
    LmrToolbar toolbar;
    EXPECT_EQ(toolbar.GetTextOptions(), LmrToolbar::toTextLabels);
    EXPECT_EQ(toolbar.GetIconOptions(), LmrToolbar::ioSmallIcons);
    toolbar.Create(nullptr, nullptr, 0, CRect(0, 0, 200, 24), nullptr, 1);
    toolbar.SetTextOptions(LmrToolbar::toTextOnRight);
    toolbar.SetIconOptions(LmrToolbar::ioLargeIcons);
    EXPECT_EQ(toolbar.GetTextOptions(), LmrToolbar::toTextOnRight);
    EXPECT_EQ(toolbar.GetIconOptions(), LmrToolbar::ioLargeIcons);
    CRect update;
    // Changing the options on a created toolbar is expected to invalidate its whole 200 by 24
    // client area.
    EXPECT_TRUE(toolbar.GetUpdateRect(update));
    EXPECT_EQ(update, CRect(0, 0, 200, 24));
}

TEST(LmrToolbar, LoadsBitmapsByTheLow16BitsOfTheirId)
{
    LmrToolbar toolbar;
    EXPECT_TRUE(toolbar.LoadBitmapW(130u));
    // Only the low 16 bits count: 0x10001 loads resource 1, while 0x10000 reduces to 0 and is
    // refused like 0 itself.
    EXPECT_TRUE(toolbar.LoadBitmapW(0x10001u));
    EXPECT_FALSE(toolbar.LoadBitmapW(0x10000u)) << "its low 16 bits name no resource";
    EXPECT_FALSE(toolbar.LoadBitmapW(0u));
    EXPECT_TRUE(toolbar.LoadBitmapW(L"TOOLBAR"));
    EXPECT_FALSE(toolbar.LoadBitmapW(L""));
}

TEST(LmrToolbar, PassesChildNotificationsToTheWindow)
{
    Toolbar toolbar;
    LRESULT result = 5;
    // The notification is not handled: the call returns FALSE and leaves the result at the 5 it
    // held.
    EXPECT_FALSE(toolbar.OnChildNotify(0x4E, 0, 0, &result));
    EXPECT_EQ(result, 5);
}

TEST(LmrCheckMessageBox, DefaultsToNoParentAndTheUsualCheckText)
{
    const LmrCheckMessageBox box;
    EXPECT_EQ(box.GetParentWindow(), nullptr);
    EXPECT_EQ(box.GetCheckText(), L"Do not show again");
    CWnd parent;
    const LmrCheckMessageBox custom(&parent, L"Remember");
    EXPECT_EQ(custom.GetParentWindow(), &parent);
    EXPECT_EQ(custom.GetCheckText(), L"Remember");
}

BOOL OnlyScans(const CString& path)
{
    // Find is case-sensitive, so only a lowercase "scan" anywhere in the path passes.
    return path.Find(L"scan") >= 0;
}

TEST(LmrFileDropListCtrl, DropModeDecidesWhatIsAccepted)
{
    LmrFileDropListCtrl list;
    EXPECT_EQ(list.GetDropMode().iMask, UINT(LmrFileDropListCtrl::DL_ACCEPT_FILES));
    EXPECT_TRUE(list.AcceptsDrop(L"/data/a.txt", FALSE));
    // The default mode takes files only, so a folder is refused.
    EXPECT_FALSE(list.AcceptsDrop(L"/data", TRUE));

    LmrFileDropListCtrl::DROPLISTMODE mode{LmrFileDropListCtrl::DL_ACCEPT_FILES |
                                               LmrFileDropListCtrl::DL_ACCEPT_FOLDERS |
                                               LmrFileDropListCtrl::DL_FILTER_EXTENSION,
                                           L".pix", nullptr};
    ASSERT_TRUE(list.SetDropMode(mode));
    const LmrFileDropListCtrl::DROPLISTMODE stored = list.GetDropMode();
    EXPECT_EQ(stored.iMask, mode.iMask);
    EXPECT_EQ(stored.csFileExt, L".pix");
    EXPECT_TRUE(list.AcceptsDrop(L"/data/part.PIX", FALSE));
    // The extension must end the name and is matched without regard to case; a bare "pix" fails
    // because it lacks the ".pix" ending.
    EXPECT_FALSE(list.AcceptsDrop(L"/data/part.pix.txt", FALSE));
    EXPECT_FALSE(list.AcceptsDrop(L"pix", FALSE));
    EXPECT_TRUE(list.AcceptsDrop(L"/data", TRUE)) << "folders are not filtered by extension";

    mode.iMask = LmrFileDropListCtrl::DL_ACCEPT_FILES | LmrFileDropListCtrl::DL_USE_CALLBACK;
    EXPECT_FALSE(list.SetDropMode(mode)) << "a callback mode needs a callback";
    EXPECT_EQ(list.GetDropMode().csFileExt, L".pix") << "a refused mode changes nothing";
    mode.pfnCallback = OnlyScans;
    ASSERT_TRUE(list.SetDropMode(mode));
    // The callback now tells apart two paths that share the same extension: only the one
    // containing "scan" passes.
    EXPECT_TRUE(list.AcceptsDrop(L"/data/scan1.pix", FALSE));
    EXPECT_FALSE(list.AcceptsDrop(L"/data/other.pix", FALSE));

    mode = {LmrFileDropListCtrl::DL_FILTER_EXTENSION, L"", nullptr};
    EXPECT_FALSE(list.SetDropMode(mode)) << "an extension filter needs an extension";
}

TEST(LmrButton, ReportsItsVersion)
{
    EXPECT_EQ(LmrButton::GetVersionI(), 39);
    EXPECT_EQ(LmrButton::GetVersionC(), L"3.9");
}

TEST(LmrMDIClient, StoresItsSettings)
{
    LmrMDIClient client;
    client.SetAutoSaveRestore(1);
    EXPECT_EQ(client.GetAutoSaveRestore(), 1);
    client.SetBkColor(RGB(1, 2, 3));
    // RGB puts red in the low byte, so RGB(1, 2, 3) reads back as 0x030201.
    EXPECT_EQ(client.GetBkColor(), DWORD(0x030201));
    client.SetDisplayMode(LmrMDIClient::dispStretch);
    EXPECT_EQ(client.GetDisplayMode(), LmrMDIClient::dispStretch);
    client.SetOrigin(3, 4);
    EXPECT_EQ(client.GetOrigin(), CPoint(3, 4));
    client.SetOrigin(CPoint(5, 6), FALSE);
    EXPECT_EQ(client.GetOrigin(), CPoint(5, 6));
}

struct RedrawCase
{
    // Value given to SetOrigin as its redraw argument.
    int flag;
    // Whether the client window is created before SetOrigin.
    bool exists;
    // Whether an update region is expected afterwards.
    bool redrawn;
};

class LmrMDIClientRedraw : public testing::TestWithParam<RedrawCase>
{
};

TEST_P(LmrMDIClientRedraw, OnlyAnExistingWindowAskedWithExactlyOne)
{
    // Runs each case through both SetOrigin overloads, each on a fresh client, so one overload
    // cannot hide a difference in the other.
    for (const bool byPoint : {false, true})
    {
        LmrMDIClient client;
        if (GetParam().exists)
        {
            client.Create(nullptr, nullptr, 0, CRect(0, 0, 640, 480), nullptr, 1);
        }
        if (byPoint)
        {
            client.SetOrigin(CPoint(7, 8), GetParam().flag);
        }
        else
        {
            client.SetOrigin(7, 8, GetParam().flag);
        }
        EXPECT_EQ(client.GetOrigin(), CPoint(7, 8));
        CRect update;
        EXPECT_EQ(client.GetUpdateRect(update) != FALSE, GetParam().redrawn);
        if (GetParam().redrawn)
        {
            EXPECT_EQ(update, CRect(0, 0, 640, 480)) << "the whole client area";
        }
    }
}

// Only a created window given exactly 1 redraws; 2 and -1, though nonzero, do not, and nor does 1
// without a window.
INSTANTIATE_TEST_SUITE_P(Flags, LmrMDIClientRedraw,
                         testing::Values(RedrawCase{1, true, true}, RedrawCase{0, true, false},
                                         RedrawCase{2, true, false}, RedrawCase{-1, true, false},
                                         RedrawCase{1, false, false}));

std::string TemporaryFile(const std::string& content)
{
    // mkstemp replaces the X characters in place with a unique name and opens the file, so the
    // array then holds the returned path; the caller unlinks it.
    char pattern[] = "/tmp/PanelythBitmapXXXXXX";
    const int descriptor = mkstemp(pattern);
    EXPECT_GE(descriptor, 0);
    EXPECT_EQ(write(descriptor, content.data(), content.size()), ssize_t(content.size()));
    close(descriptor);
    return pattern;
}

std::string LittleEndian(long long value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
    {
        // Emits the low byte first, so 320 as 4 bytes gives 0x40, 0x01, 0, 0; a negative value
        // yields its two's-complement bytes.
        text += char((value >> (8 * i)) & 0xFF);
    }
    return text;
}

TEST(LmrMDIClient, TakesItsImageSizeFromABitmapFile)
{
    // Two header layouts: the first stores width and height in 4 bytes each with height -200, the
    // second in 2 bytes each. The expected size 320 by 200 shows the sign of the height is
    // dropped.
    const std::string info = "BM" + std::string(12, '\0') + LittleEndian(40, 4) +
                             LittleEndian(320, 4) + LittleEndian(-200, 4) + std::string(30, '\0');
    const std::string core = "BM" + std::string(12, '\0') + LittleEndian(12, 4) +
                             LittleEndian(16, 2) + LittleEndian(8, 2) + std::string(4, '\0');
    // Same bytes as the first file except the first two, so the file is not taken as a bitmap.
    const std::string notBitmap = "PK" + info.substr(2);
    const std::string infoPath = TemporaryFile(info);
    const std::string corePath = TemporaryFile(core);
    const std::string otherPath = TemporaryFile(notBitmap);

    LmrMDIClient client;
    ASSERT_TRUE(client.SetBitmap(CString(infoPath.c_str())));
    EXPECT_EQ(client.GetImageSize(), CSize(320, 200));
    EXPECT_EQ(client.GetFileName(), CString(infoPath.c_str()));
    ASSERT_TRUE(client.SetBitmap(CString(corePath.c_str())));
    EXPECT_EQ(client.GetImageSize(), CSize(16, 8));
    EXPECT_FALSE(client.SetBitmap(CString(otherPath.c_str())));
    EXPECT_FALSE(client.SetBitmap(L"/nonexistent/file.bmp"));
    // Each failed call must keep the name and size from the last success, the 16 by 8 file.
    EXPECT_FALSE(client.SetBitmap(nullptr));
    EXPECT_EQ(client.GetFileName(), CString(corePath.c_str())) << "a failure changes nothing";
    EXPECT_EQ(client.GetImageSize(), CSize(16, 8));

    for (const std::string& path : {infoPath, corePath, otherPath})
    {
        unlink(path.c_str());
    }
}

TEST(LmrSplashScreen, CopiesItsFields)
{
    const LmrSplashScreen splash(101, 2000);
    LmrSplashScreen copy(splash);
    EXPECT_EQ(copy.GetBitmapId(), 101u);
    EXPECT_EQ(copy.GetDisplayTime(), 2000u);
    LmrSplashScreen other(1, 2);
    EXPECT_EQ(&(other = splash), &other);
    EXPECT_EQ(other.GetBitmapId(), 101u);
    EXPECT_EQ(other.GetDisplayTime(), 2000u);

    // Checks that the class can be built from braced pairs in an array and destroyed with
    // delete[].
    LmrSplashScreen* screens = new LmrSplashScreen[2]{{1, 2}, {3, 4}};
    delete[] screens;
}

TEST(LmrBalloon, CopiesAreInterchangeable)
{
    LmrBalloon balloon;
    LmrBalloon copy(balloon);
    EXPECT_EQ(&(copy = balloon), &copy);
    LmrBalloon* balloons = new LmrBalloon[2];
    delete[] balloons;
}
} // namespace
