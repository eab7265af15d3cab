#pragma once

#include "PixInputFile.h"

#include "opennurbs.h"

// Reads the sections of each kind of ".pix" file after its header, up to the file's end, into
// the given (empty) outputs. Faults throw PixError.
namespace PixReader
{
void ReadPointGrid(PixInputFile& file, int& rows, int& columns, ON_3dPointArray& points);
void ReadHeightField(PixInputFile& file, int& rows, int& columns, ON_3dPointArray& points);
void ReadMeshes(PixInputFile& file, ON_ClassArray<ON_Mesh>& meshes);
// A kind of a later revision of the format: whole sections of any tags up to the file's end.
void PassLaterKind(PixInputFile& file);
} // namespace PixReader
