#pragma once

#include "Resource.h"
#include "afxwin.h"

// The import options (`ImportOptions`): how to import, in which unit, with or without progress,
// and what to do with meshes or a surface. The dialog shows them as last stored in the registry
// and stores them again on OK.
class ImportOptionsDialog : public CDialog
{
public:
    enum
    {
        IDD = IDD_IMPORT_OPTIONS
    };

    ImportOptionsDialog();

    int UnitsIndex;        // unit code 0 millimetres .. 4 feet
    int FlatBottom;        // a solid gets a flat bottom
    int ShowProgress;      // progress windows during the import
    double SolidThickness; // thickness of a solidified surface
    int ImportAsIndex;     // 0 a solid (body), 1 a 3D sketch
    int MultiBody;         // several meshes make one multibody part
    int SolidifyOn;        // a surface is closed into a solid

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Reads the stored options (their defaults when absent) and shows them.
    BOOL OnInitDialog() override;
    // Stores all seven options and ends the dialog; a control that does not hold a valid value
    // keeps the dialog open and stores nothing.
    void OnOK() override;
    // Thickness and flat bottom are offered only for a solidified surface imported as a solid.
    void UpdateControlStates();
    void OnOptionClicked();

    DECLARE_MESSAGE_MAP()
};

// Asks for the options; 1 with the seven values as the person confirmed them (and stored), 0
// when the dialog was cancelled, or could not be shown (a warning box then says so), the values
// then untouched.
int AskImportOptions(int& unitsIndex, int& importAsIndex, double& solidThickness, int& flatBottom,
                     int& multiBody, int& solidifyOn, int& showProgress);
