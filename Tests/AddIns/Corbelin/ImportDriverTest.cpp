/*
 * Runs the import end to end through RunImport, HandleImportRequest and the host's File Open,
 * against an in-process host and a recording desktop. Each test writes scan files into the
 * fixture's temporary folder and queues the dialog answers before importing. It then reads back
 * the message boxes, file choosers, dialogs, wait-cursor events and recorded part documents. Every
 * teardown also checks that the wait cursor was switched off as often as on and that exactly two
 * host references are still held.
 */
#include "ImportFixture.h"

#include "AddinCaption.h"
#include "HostBuilders.h"
#include "ImportDriver.h"

#include "LmrPointrel.h"
#include "SampleScans.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Adds scan writers and a shorter import call to the shared fixture, plus the checks every test
// must pass on the way out.
class ImportDriverTest : public ImportFixture
{
protected:
    // Writes the scan kinds the driver builds from.
    void WriteRelief(const std::string& name) const
    {
        // An ASSERT inside a helper returns only from the helper, so after a failed write the
        // calling test goes on and fails later at its own checks.
        ASSERT_NE(
            LmrPointrel::WritePIXHeightField(CString(Path(name).c_str()), SampleScans::Relief(4)),
            0);
    }
    void WriteMeshes(const std::string& name) const
    {
        ASSERT_NE(
            LmrPointrel::WritePIXMeshes(CString(Path(name).c_str()), SampleScans::BoxAndPatch(1)),
            0);
    }

    // A scan of kind 4, of a later revision of the format: its header and no section.
    void WriteLaterKind(const std::string& name) const
    {
        const char header[] = {'P', 'I', 'X', 'S', 'C', 'A', 'N', 0x1A, 1, 0, 0, 0, 4, 0, 0, 0};
        // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
        // statement, so the file is complete before any import opens it.
        std::ofstream(Path(name), std::ios::binary).write(header, sizeof header);
    }

    // Passes the host application and the path as a CString, and returns RunImport's result: 1
    // when the import went through, 0 when it was refused, cancelled or failed.
    int Import(const std::string& path) { return RunImport(&host.App(), CString(path.c_str())); }

    void TearDown() override
    {
        EXPECT_TRUE(WaitCursorBalanced());
        // Both checks run before ImportFixture::TearDown removes the scan folder.
        EXPECT_THAT(host.UnreleasedReferences(), SizeIs(2)); // the add-in's host and sink
        ImportFixture::TearDown();
    }
};

TEST_F(ImportDriverTest, FileOpenPathKeepsItsCapitals)
{
    std::filesystem::create_directories(Path("Scans"));
    // The folder and the extension are upper case; the import must still see ".PIX", open the file
    // under the spelling it was given and build one body without any message.
    WriteRelief("Scans/Part.PIX");
    QueueOptionsOk();
    host.OpenFile(CString(Path("Scans/Part.PIX").c_str()).GetString());
    EXPECT_THAT(Messages(), IsEmpty());
    ASSERT_THAT(host.Documents(), SizeIs(1));
    EXPECT_THAT(host.Documents()[0].bodies, SizeIs(1));
}

TEST_F(ImportDriverTest, PathIsCutAfterItsFirstPix)
{
    WriteMeshes("part.pix");
    QueueOptionsOk();
    // "part.pix.bak" was never written; cut after its first ".pix" it becomes "part.pix", the file
    // just written, so the import returns 1.
    EXPECT_EQ(Import(Path("part.pix.bak")), 1);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(host.Documents(), SizeIs(1));

    // A folder named with ".pix" cuts the path inside the folder's name.
    std::filesystem::create_directories(Path("old.pix.d"));
    WriteMeshes("old.pix.d/part.pix");
    QueueOptionsOk();
    EXPECT_EQ(Import(Path("old.pix.d/part.pix")), 0);
    ASSERT_THAT(Messages(), SizeIs(1));
    // The one message names the shortened path, which ends in the folder's "old.pix", not the file
    // that exists.
    EXPECT_NE(std::wstring(Messages()[0].GetString()).find(L"old.pix"), std::wstring::npos);
}

TEST_F(ImportDriverTest, PathWithoutPixIsRefusedBeforeTheOptions)
{
    // Builds the caption the warning box must carry; HandleImportRequest does this step itself, as
    // the last test shows.
    BuildCaption(&host.App());
    EXPECT_EQ(Import(Path("scan.txt")), 0);
    const auto boxes = desktop.EventsOf(DesktopEvent::Kind::MessageBox);
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(boxes[0].text, L"Please specify a file name with a .pix extension");
    EXPECT_EQ(boxes[0].caption, L"Corbelin for SolidWorks 2009 version 1.0");
    // Masking with MB_ICONMASK compares only the icon bits, so button or other type flags do not
    // affect the check.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONWARNING);
    // No dialog event proves the extension is refused before the options dialog would open.
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::DialogShown), IsEmpty());
}

TEST_F(ImportDriverTest, EmptyPathAsksForTheFile)
{
    // With no choice queued the chooser comes back empty, so the import stops with 0, shows no
    // message and never opens the options dialog.
    EXPECT_EQ(Import(""), 0);
    const auto choosers = desktop.EventsOf(DesktopEvent::Kind::FileChooser);
    ASSERT_THAT(choosers, SizeIs(1));
    const FileChooserRequest& request = choosers[0].request;
    EXPECT_TRUE(request.forOpening);
    EXPECT_EQ(request.defaultExtension, L"pix");
    EXPECT_TRUE(request.fileName.IsEmpty());
    EXPECT_EQ(request.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_THAT(request.filters, SizeIs(1));
    EXPECT_EQ(request.filters[0].description, L"Scan PIX Files (*.pix)");
    EXPECT_EQ(request.filters[0].patterns, L"*.pix");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::DialogShown), IsEmpty());

    WriteMeshes("chosen.pix");
    desktop.QueueFileChoice(CString(Path("chosen.pix").c_str()));
    QueueOptionsOk();
    // The queued choice answers the chooser, and the queued OK then accepts the options, so the
    // chosen file is imported.
    EXPECT_EQ(Import(""), 1);
    EXPECT_THAT(host.Documents(), SizeIs(1));
}

TEST_F(ImportDriverTest, CancelledOptionsImportNothing)
{
    WriteMeshes("scan.pix");
    desktop.QueueDialogClick(IDCANCEL);
    EXPECT_EQ(Import(Path("scan.pix")), 0);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(host.Documents(), IsEmpty());
    // No wait-cursor events at all: the cursor only goes on after the options are accepted.
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::WaitCursor), IsEmpty());
}

TEST_F(ImportDriverTest, StoredThicknessIsUnusedWithSolidifyOff)
{
    WriteRelief("relief.pix");
    // Thickness 5 stored, Solidify ticked and unticked again.
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogText(IDC_THICKNESS, L"5");
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    desktop.QueueDialogClick(IDOK);
    // OK stores Solidify off together with thickness 5, so this import builds a single open
    // surface with bounds.
    EXPECT_EQ(Import(Path("relief.pix")), 1);
    ASSERT_THAT(host.Documents(), SizeIs(1));
    ASSERT_THAT(host.Documents()[0].bodies, SizeIs(1));
    const RecordedBody& plain = host.Documents()[0].bodies[0];
    ASSERT_THAT(plain.surfaces, SizeIs(1));
    EXPECT_TRUE(plain.surfaces[0].bounds.has_value());

    // With Solidify on, the stored thickness closes the surface into a solid.
    desktop.QueueDialogClick(IDC_SOLIDIFY);
    // The dialog reopens with the values the first OK saved, so one click turns Solidify back on
    // with 5 already in the field.
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(Import(Path("relief.pix")), 1);
    ASSERT_THAT(host.Documents(), SizeIs(2));
    const RecordedBody& solid = host.Documents()[1].bodies.at(0);
    EXPECT_THAT(solid.surfaces, SizeIs(6));
    EXPECT_TRUE(solid.closed);
}

TEST_F(ImportDriverTest, MeshesAsSketchGiveTheirEdgesAsLines)
{
    WriteMeshes("meshes.pix");
    desktop.QueueDialogClick(IDC_IMPORT_SKETCH);
    desktop.QueueDialogClick(IDOK);
    EXPECT_EQ(Import(Path("meshes.pix")), 1);
    ASSERT_THAT(host.Documents(), SizeIs(1)); // multibody by default
    const RecordedDocument& part = host.Documents()[0];
    ASSERT_THAT(part.sketch, SizeIs(12 + 5));
    for (const RecordedSketchEntity& entity : part.sketch)
        EXPECT_EQ(entity.kind, "line");
    // No unit was chosen, so the dialog's default list index 3 is used, which becomes inches in
    // the part.
    EXPECT_EQ(part.lengthUnit, HostInches);
}

TEST_F(ImportDriverTest, UnreadableScanShowsPointrelsMessage)
{
    {
        std::ofstream damaged(Path("damaged.pix"), std::ios::binary);
        damaged << "not a scan";
    }
    int kind = 0, rows = 0, columns = 0;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
    // Reading the damaged file directly first leaves the reader's error text behind, which
    // GetError then returns as the text the import must show.
    ASSERT_EQ(LmrPointrel::ReadPIXFile(CString(Path("damaged.pix").c_str()), kind, rows, columns,
                                       points, meshes),
              0);
    const CString expected = LmrPointrel::GetError();
    QueueOptionsOk();
    EXPECT_EQ(Import(Path("damaged.pix")), 0);
    EXPECT_THAT(Messages(), ElementsAre(expected));
    EXPECT_THAT(host.Documents(), IsEmpty());
    // One event puts the cursor on before reading and one takes it off after the failure; TearDown
    // checks that they balance.
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::WaitCursor), SizeIs(2));
}

TEST_F(ImportDriverTest, LaterKindIsReadAndBuildsNothing)
{
    WriteLaterKind("later.pix");
    QueueOptionsOk();
    // The header is accepted, so the import reports 1 even though nothing in the file can be
    // built.
    EXPECT_EQ(Import(Path("later.pix")), 1);

    // Through File Open as well.
    QueueOptionsOk();
    host.OpenFile(CString(Path("later.pix").c_str()).GetString());
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(host.Documents(), IsEmpty());
    EXPECT_EQ(host.CallCount("HostApp::NewPart"), 0);
    // One options dialog and one on/off pair of wait-cursor events for each of the two imports,
    // yet no part was ever requested.
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::DialogShown), SizeIs(2));
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::WaitCursor), SizeIs(4));
}

TEST_F(ImportDriverTest, FailedBuildShowsTheBuildersMessage)
{
    WriteRelief("relief.pix");
    // Both fault kinds at NewPart, for a relief and for meshes, must end with the builder's text
    // in a message box and a result of 0.
    host.InjectFault(HostOperation::NewPart, HostFault::Empty);
    QueueOptionsOk();
    EXPECT_EQ(Import(Path("relief.pix")), 0);
    EXPECT_THAT(Messages(), ElementsAre(CString(L"Unable to create part")));

    WriteMeshes("meshes.pix");
    host.InjectFault(HostOperation::NewPart, HostFault::Fail);
    QueueOptionsOk();
    EXPECT_EQ(Import(Path("meshes.pix")), 0);
    // back() is used because the message box from the first import is still recorded.
    EXPECT_EQ(Messages().back(), L"Unable to create part");
}

TEST_F(ImportDriverTest, HandleImportRequestBuildsTheCaptionFirst)
{
    host.SetRevision(L"16.2.0");
    // The revision set just above changes the caption, so the caption must be built after
    // SetRevision and before the path is refused.
    HandleImportRequest(&host.App(), CString(Path("scan.txt").c_str()));
    const auto boxes = desktop.EventsOf(DesktopEvent::Kind::MessageBox);
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(boxes[0].caption, L"Corbelin for SolidWorks 2008 version 1.0");
}
} // namespace
