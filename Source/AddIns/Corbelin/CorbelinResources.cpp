// The add-in library's resources: the import options dialog and the list of units that fills
// it. They belong to the library itself, so that the framework finds them through the library's
// place in the resource chain.

#include "Resource.h"

#include "Resources.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "WindowStyles.h"

namespace
{
// This style is shared by every control, and each item adds its own flags to it.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

// WS_GROUP on the first radio button starts the group that both auto radio buttons share, so
// checking one clears the other.
const DialogItemTemplate ImportOptionsItems[] = {
    {IDC_IMPORT_SOLID, L"BUTTON", Child | BS_AUTORADIOBUTTON | WS_GROUP,
     L"Solid in a part document", 73, 7, 92, 10},
    {IDC_IMPORT_SKETCH, L"BUTTON", Child | BS_AUTORADIOBUTTON, L"3D sketch in a part document", 73,
     20, 109, 10},
    {IDC_MULTI_BODY, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_TABSTOP,
     L"Create multibody part (in case of multiple meshes)", 16, 48, 170, 10},
    {IDC_SOLIDIFY, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_TABSTOP,
     L"Solidify surface (only if importing as solid)", 16, 84, 143, 10},
    {IDC_THICKNESS, L"EDIT", Child | ES_LEFT | WS_BORDER | ES_AUTOHSCROLL, L"", 69, 98, 50, 12},
    {IDC_FLAT_BOTTOM, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_TABSTOP,
     L"Create solid with flat bottom", 29, 115, 102, 10},
    {IDC_UNITS, L"COMBOBOX", Child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, L"", 33, 140, 70,
     94},
    {IDC_SHOW_PROGRESS, L"BUTTON", Child | BS_AUTOCHECKBOX | WS_TABSTOP, L"Show progress", 7, 159,
     63, 10},
    {IDOK, L"BUTTON", Child | BS_DEFPUSHBUTTON | WS_TABSTOP, L"&OK", 45, 183, 50, 14},
    {IDCANCEL, L"BUTTON", Child | BS_PUSHBUTTON | WS_TABSTOP, L"&Cancel", 103, 183, 50, 14},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"Import scan data as", 7, 7, 63, 8},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"Units", 7, 142, 17, 8},
    {-1, L"STATIC", Child | SS_LEFT | WS_GROUP, L"Thickness", 29, 100, 34, 8},
    {-1, L"BUTTON", Child | BS_GROUPBOX, L"Mesh options (if PIX file contains mesh data)", 7, 35,
     183, 31},
    {-1, L"BUTTON", Child | BS_GROUPBOX, L"Surface options (if PIX file contains surface data)", 7,
     70, 183, 63},
    {-1, L"STATIC", Child | SS_ETCHEDHORZ, L"", 7, 175, 183, 1},
};

// DS_SETFONT requires the font name and point size that follow. The item count comes from the
// array's size, so adding an item needs no other change.
const DialogTemplate ImportOptionsDialogTemplate = {
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    L"Corbelin for SolidWorks Options",
    L"MS Sans Serif",
    8,
    197,
    204,
    ImportOptionsItems,
    sizeof ImportOptionsItems / sizeof ImportOptionsItems[0]};

// The list index is the unit code.
const DialogInitEntry ImportOptionsInitEntries[] = {
    {IDC_UNITS, CB_ADDSTRING, L"Millimeters"}, {IDC_UNITS, CB_ADDSTRING, L"Centimeters"},
    {IDC_UNITS, CB_ADDSTRING, L"Meters"},      {IDC_UNITS, CB_ADDSTRING, L"Inches"},
    {IDC_UNITS, CB_ADDSTRING, L"Feet"},
};

// The combo box has no CBS_SORT, so the strings keep the order in which they are added and each
// index keeps its unit.
const DialogInitData ImportOptionsInit = {
    ImportOptionsInitEntries, sizeof ImportOptionsInitEntries / sizeof ImportOptionsInitEntries[0]};

// Both entries use the same IDD_IMPORT_OPTIONS id, which pairs the dialog with its init data.
const ResourceEntry CorbelinResourceTable[] = {
    {RT_DIALOG, MAKEINTRESOURCEW(IDD_IMPORT_OPTIONS), &ImportOptionsDialogTemplate,
     sizeof ImportOptionsDialogTemplate},
    {RT_DLGINIT, MAKEINTRESOURCEW(IDD_IMPORT_OPTIONS), &ImportOptionsInit,
     sizeof ImportOptionsInit},
};

// The entry count comes from the table's size, so it stays correct when an entry is added.
const ModuleResources CorbelinResources(CorbelinResourceTable, sizeof CorbelinResourceTable /
                                                                   sizeof CorbelinResourceTable[0]);
} // namespace
