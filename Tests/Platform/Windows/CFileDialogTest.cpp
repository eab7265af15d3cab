/*
 * Checks CFileDialog against a recording desktop: DoModal takes the next queued choice or cancel,
 * and the test reads back both the path the dialog reports and the request it sent. The cases are
 * the filter string, the default extension, relative paths and cancelling.
 */
#include "afxwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace
{
using Kind = DesktopEvent::Kind;

class CFileDialogTest : public testing::Test
{
protected:
    // Declared before scope, so it exists for the whole of scope's life.
    RecordingDesktop desktop;
    DesktopScope scope{desktop};
};

TEST_F(CFileDialogTest, AsksTheDesktopWithItsFilterAndFlags)
{
    desktop.QueueFileChoice(L"/scans/Part.PIX");
    // The filter text is description|pattern pairs ended by a double bar; here that gives two
    // filters.
    CFileDialog dialog(TRUE, L"pix", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       L"Scan PIX Files (*.pix)|*.pix|All Files (*.*)|*.*||");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), L"/scans/Part.PIX");
    EXPECT_EQ(dialog.GetFileName(), L"Part.PIX");
    EXPECT_EQ(dialog.GetFileExt(), L"PIX");
    const auto asked = desktop.EventsOf(Kind::FileChooser);
    ASSERT_EQ(asked.size(), 1u);
    const FileChooserRequest& request = asked[0].request;
    EXPECT_TRUE(request.forOpening);
    EXPECT_EQ(request.defaultExtension, L"pix");
    EXPECT_EQ(request.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, L"Scan PIX Files (*.pix)");
    EXPECT_EQ(request.filters[0].patterns, L"*.pix");
    EXPECT_EQ(request.filters[1].description, L"All Files (*.*)");
    EXPECT_EQ(request.filters[1].patterns, L"*.*");
}

TEST_F(CFileDialogTest, GivesANameWithoutExtensionTheDefaultOne)
{
    desktop.QueueFileChoice(L"/scans/part");
    // Two choices are queued, one for each DoModal below.
    desktop.QueueFileChoice(L"/scans.d/part");
    CFileDialog dialog(TRUE, L"pix", nullptr, OFN_HIDEREADONLY, L"Scan PIX Files (*.pix)|*.pix||");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), L"/scans/part.pix");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), L"/scans.d/part.pix") << "a dot in a folder is no extension";
}

TEST_F(CFileDialogTest, TakesARelativePathFromTheCurrentDirectory)
{
    // getcwd with a null buffer allocates the text, hence the free once it is copied.
    char* directory = getcwd(nullptr, 0);
    const CString current(directory);
    std::free(directory);
    desktop.QueueFileChoice(L"scan.pix");
    CFileDialog dialog(TRUE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), current + L"/scan.pix");
}

TEST_F(CFileDialogTest, CancelledChoosesNothing)
{
    desktop.QueueFileCancel();
    CFileDialog dialog(TRUE, L"pix");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetPathName().IsEmpty());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "an empty script cancels";
    // Both calls reach the desktop, cancelled or not.
    EXPECT_EQ(desktop.EventsOf(Kind::FileChooser).size(), 2u);
}
} // namespace
