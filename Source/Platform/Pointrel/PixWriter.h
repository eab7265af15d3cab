#pragma once

#include "LmrPixHeightField.h"

#include "opennurbs.h"

#include <string>

// Writes each kind of ".pix" file after checking that the reader will accept what it is given:
// nothing is written when a check fails. Faults throw PixError.
namespace PixWriter
{
void WritePointGrid(const std::string& path, int rows, int columns, const ON_3dPointArray& points);
void WriteHeightField(const std::string& path, const LmrPixHeightField& field);
void WriteMeshes(const std::string& path, const ON_ClassArray<ON_Mesh>& meshes);
} // namespace PixWriter
