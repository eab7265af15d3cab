/*
 * Runs each public read or write inside Report. Report turns a thrown PixError or memory
 * exhaustion into a return of 0 with a stored sentence, and a normal return into 1 with the
 * sentence cleared. The path is converted to UTF-8 once and shared by the file call and the error
 * text. Reading opens a PixInputFile, takes the kind code from its header and dispatches to
 * PixReader. The last error is one function-local static shared by every call in the process.
 */
#include "LmrPointrel.h"

#include "PixError.h"
#include "PixReader.h"
#include "PixText.h"
#include "PixWriter.h"

#include "TextEncoding.h"

#include <climits>
#include <new>

namespace
{
CString& LastError()
{
    static CString text;
    return text;
}

std::string NarrowPath(const CString& path)
{
    return Utf8FromWide(path.GetString(), std::size_t(path.GetLength()));
}

// Runs one call: its failure's sentence becomes the last error, its success clears it.
template <class Call> int Report(const std::string& path, Call call)
{
    try
    {
        call();
        LastError().Empty();
        return 1;
    }
    catch (const PixError& error)
    {
        LastError() = error.what();
    }
    catch (const std::bad_alloc&)
    {
        LastError() =
            PixText::FileSentence(path, "needs more memory than this process can have").c_str();
    }
    return 0;
}

void ReadScan(PixInputFile& file, int& kind, int& rows, int& columns, ON_3dPointArray& points,
              ON_ClassArray<ON_Mesh>& meshes)
{
    // ReadHeader has already checked the signature and version, so only the kind code is judged
    // here.
    const std::uint32_t code = file.ReadHeader();
    switch (code)
    {
    case LmrPointrel::PointGrid:
        PixReader::ReadPointGrid(file, rows, columns, points);
        break;
    case LmrPointrel::HeightField:
        PixReader::ReadHeightField(file, rows, columns, points);
        break;
    case LmrPointrel::Meshes:
        PixReader::ReadMeshes(file, meshes);
        break;
    default:
        // A kind from LaterKinds up to INT_MAX has its sections checked and passed over, so its
        // code still fits the int output. Larger codes, and code 0, fail as unknown kinds.
        if (code >= LmrPointrel::LaterKinds && code <= std::uint32_t(INT_MAX))
        {
            PixReader::PassLaterKind(file);
            break;
        }
        file.Fail("holds data of kind " + std::to_string(code) +
                  ", which this reader does not know (it reads kinds 1, 2 and 3)");
    }
    // Reached only when nothing was thrown, so kind is set only on success.
    kind = int(code);
}
} // namespace

int LmrPointrel::ReadPIXFile(const CString& path, int& kind, int& rows, int& columns,
                             ON_3dPointArray& points, ON_ClassArray<ON_Mesh>& meshes)
{
    // Outputs are cleared before reading and again after a failure, since a reader may have filled
    // them partly before throwing.
    kind = rows = columns = 0;
    points.Destroy();
    meshes.Destroy();
    const std::string narrow = NarrowPath(path);
    const int read = Report(narrow,
                            [&]
                            {
                                PixInputFile file(narrow);
                                ReadScan(file, kind, rows, columns, points, meshes);
                            });
    if (!read)
    {
        kind = rows = columns = 0;
        points.Destroy();
        meshes.Destroy();
    }
    return read;
}

int LmrPointrel::WritePIXPointGrid(const CString& path, int rows, int columns,
                                   const ON_3dPointArray& points)
{
    const std::string narrow = NarrowPath(path);
    return Report(narrow, [&] { PixWriter::WritePointGrid(narrow, rows, columns, points); });
}

int LmrPointrel::WritePIXHeightField(const CString& path, const LmrPixHeightField& field)
{
    const std::string narrow = NarrowPath(path);
    return Report(narrow, [&] { PixWriter::WriteHeightField(narrow, field); });
}

int LmrPointrel::WritePIXMeshes(const CString& path, const ON_ClassArray<ON_Mesh>& meshes)
{
    const std::string narrow = NarrowPath(path);
    return Report(narrow, [&] { PixWriter::WriteMeshes(narrow, meshes); });
}

CString LmrPointrel::GetError()
{
    return LastError();
}
