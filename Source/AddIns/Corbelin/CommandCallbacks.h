#pragma once

#include "CorbelinExport.h"

// The commands the host calls by the names the add-in's menu and File Open texts give.

CORBELIN_EXPORT void Corbelin_Import();
// path: the file the user chose in the host's File Open.
CORBELIN_EXPORT void Corbelin_Open(const wchar_t* path);
CORBELIN_EXPORT void Corbelin_Help();
CORBELIN_EXPORT void Corbelin_About();
// Callbacks the host may call at any time; they do nothing.
CORBELIN_EXPORT void MenuItemCB();
CORBELIN_EXPORT void SaveAsCB();
