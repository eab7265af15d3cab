/*
 * Carries one import from a file path to built parts: RunImport settles the path, gets the options
 * and hands them to ReadAndBuild, which reads the scan and sends a point grid or height field to
 * the surface builder and meshes to the mesh builder. Each failure shows one warning and yields 0.
 */
#include "ImportDriver.h"

#include "AddinCaption.h"
#include "HostBuilders.h"
#include "ImportOptionsDialog.h"

#include "LmrPoint.h"
#include "LmrPointrel.h"

#include <cwchar>

namespace
{
const wchar_t ScanExtension[] = L".pix";

// The seven answers of the options dialog.
struct ImportOptions
{
    int UnitsIndex = 0;
    int ImportAsIndex = 0;
    double SolidThickness = 0.0;
    int FlatBottom = 0;
    int MultiBody = 0;
    int SolidifyOn = 0;
    int ShowProgress = 0;
};

// Reads the scan and builds what it holds, under the caller's wait cursor; the arrays are
// freed before the cursor ends.
int ReadAndBuild(HostApp* host, const CString& path, const ImportOptions& options)
{
    int kind = 0;
    int rows = 0;
    int columns = 0;
    ON_3dPointArray points;
    ON_ClassArray<ON_Mesh> meshes;
    if (LmrPointrel::ReadPIXFile(path, kind, rows, columns, points, meshes) == 0)
    {
        ShowWarning(LmrPointrel::GetError());
        return 0;
    }
    int built = 1;
    // Point grids and height fields become one NURBS surface through rows and columns; another
    // kind leaves built at 1, so nothing is made and the import still counts as done.
    if (kind == LmrPointrel::PointGrid || kind == LmrPointrel::HeightField)
    {
        ON_NurbsSurface surface;
        // A failed construction still goes on: the builders report what they cannot make.
        LmrPoint::PointMatrixToNurbsSurface(rows, columns, points, surface);
        // Unticked solidify passes 0.0, which keeps the surface from being closed into a solid
        // whatever thickness is stored.
        const double thickness = options.SolidifyOn != 0 ? options.SolidThickness : 0.0;
        built = ImportSurface(host, surface, options.UnitsIndex, options.ImportAsIndex, thickness,
                              options.FlatBottom, options.ShowProgress);
    }
    else if (kind == LmrPointrel::Meshes)
        built = ImportMeshes(host, meshes, options.UnitsIndex, options.ImportAsIndex,
                             options.MultiBody, options.ShowProgress);
    if (built == 0)
    {
        ShowWarning(GetBuildError());
        return 0;
    }
    return 1;
}
} // namespace

void HandleImportRequest(HostApp* host, const CString& path)
{
    BuildCaption(host);
    RunImport(host, path);
}

int RunImport(HostApp* host, CString path)
{
    if (path.IsEmpty())
    {
        // TRUE makes an Open dialog; cancelling ends the import without a warning.
        CFileDialog dialog(TRUE, L"pix", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           L"Scan PIX Files (*.pix)|*.pix||", nullptr);
        if (dialog.DoModal() == IDCANCEL)
            return 0;
        path = dialog.GetPathName();
    }
    else
    {
        CString lowered = path;
        // Only the copy is lowered, so the kept path keeps its case: "D:\Scan.PIX;1" finds 7 and
        // keeps 11 characters, "D:\Scan.PIX".
        const int found = lowered.MakeLower().Find(ScanExtension);
        if (found < 0)
        {
            ShowWarning(L"Please specify a file name with a .pix extension");
            return 0;
        }
        path = path.Left(found + int(std::wcslen(ScanExtension)));
    }
    ImportOptions options;
    if (AskImportOptions(options.UnitsIndex, options.ImportAsIndex, options.SolidThickness,
                         options.FlatBottom, options.MultiBody, options.SolidifyOn,
                         options.ShowProgress) == 0)
        return 0;
    CWaitCursor wait;
    return ReadAndBuild(host, path, options);
}
