#pragma once

#include "LmrPixHeightField.h"
#include "PointrelExport.h"

#include "CString.h"
#include "opennurbs.h"

// The scan-data library: reads and writes ".pix" scan files (format: PixFormat.md beside this
// header). Every call returns nonzero on success; on failure GetError gives one sentence saying
// what is wrong and where.
class POINTREL_CLASS LmrPointrel
{
public:
    // The kind codes of a ".pix" file; codes from LaterKinds on are kinds that a later revision
    // of the format defines.
    enum Kind
    {
        PointGrid = 1,
        HeightField = 2,
        Meshes = 3,
        LaterKinds = 4,
    };

    // Reads a scan. Kinds 1 and 2 give rows × columns points, row after row, in points; kind 3
    // gives the meshes (vertices and faces only); a later kind (up to INT_MAX), once its
    // sections are found whole, gives its code and nothing else. Every output is replaced: on
    // failure the counts are 0 and both arrays empty.
    static int ReadPIXFile(const CString& path, int& kind, int& rows, int& columns,
                           ON_3dPointArray& points, ON_ClassArray<ON_Mesh>& meshes);

    // Write a scan of each kind. A file is written whole or not at all: the data goes to a
    // temporary file beside it that replaces the file only once complete.
    static int WritePIXPointGrid(const CString& path, int rows, int columns,
                                 const ON_3dPointArray& points);
    static int WritePIXHeightField(const CString& path, const LmrPixHeightField& field);
    static int WritePIXMeshes(const CString& path, const ON_ClassArray<ON_Mesh>& meshes);

    // The sentence of the last failure; empty after a success.
    static CString GetError();
};
