/*
 * Shows the seven import options: OnInitDialog loads them from the registry into the fields and
 * controls, DDX moves them between fields and controls, clicks on solidify or the import-as
 * buttons re-enable the solid-only controls, and OnOK validates and stores them. AskImportOptions
 * runs the dialog modally under the application's module state and copies the fields out only on
 * OK.
 */
#include "ImportOptionsDialog.h"
#include "AddinCaption.h"

#include "LmrRegistry.h"

namespace
{
const wchar_t OptionsKey[] = L"Software\\Lumaret\\Corbelin for SolidWorks";
} // namespace

ImportOptionsDialog::ImportOptionsDialog()
    : CDialog(IDD, nullptr), UnitsIndex(-1), FlatBottom(0), ShowProgress(0), SolidThickness(0.0),
      ImportAsIndex(-1), MultiBody(0), SolidifyOn(0)
{
}

void ImportOptionsDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_UNITS, UnitsIndex);
    DDX_Check(pDX, IDC_FLAT_BOTTOM, FlatBottom);
    DDX_Check(pDX, IDC_SHOW_PROGRESS, ShowProgress);
    DDX_Text(pDX, IDC_THICKNESS, SolidThickness);
    // ImportAsIndex counts the radio group from IDC_IMPORT_SOLID: 0 for it, 1 for
    // IDC_IMPORT_SKETCH.
    DDX_Radio(pDX, IDC_IMPORT_SOLID, ImportAsIndex);
    DDX_Check(pDX, IDC_MULTI_BODY, MultiBody);
    DDX_Check(pDX, IDC_SOLIDIFY, SolidifyOn);
}

BEGIN_MESSAGE_MAP(ImportOptionsDialog, CDialog)
    ON_BN_CLICKED(IDC_SOLIDIFY, &ImportOptionsDialog::OnOptionClicked)
    ON_BN_CLICKED(IDC_IMPORT_SOLID, &ImportOptionsDialog::OnOptionClicked)
    ON_BN_CLICKED(IDC_IMPORT_SKETCH, &ImportOptionsDialog::OnOptionClicked)
END_MESSAGE_MAP()

BOOL ImportOptionsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    LmrRegistry registry;
    registry.SetKey(OptionsKey, 1);
    ImportAsIndex = registry.ReadInt(L"Import As", 0);
    // Absent values give solid, unit code 3, progress, flat bottom and multi body on, solidify off
    // and thickness 0.0.
    UnitsIndex = registry.ReadInt(L"Units", 3);
    ShowProgress = registry.ReadBool(L"Progress", 1);
    SolidifyOn = registry.ReadBool(L"Solidify", 0);
    SolidThickness = registry.ReadFloat(L"Thickness", 0.0);
    FlatBottom = registry.ReadBool(L"Flat Bottom", 1);
    MultiBody = registry.ReadBool(L"Multi Body", 1);
    // Controls must show the loaded values before UpdateControlStates reads them back, or that
    // read would overwrite the fields with the template's control state.
    UpdateData(FALSE);
    UpdateControlStates();
    return TRUE;
}

void ImportOptionsDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    LmrRegistry registry;
    registry.SetKey(OptionsKey, 1);
    registry.WriteInt(L"Import As", ImportAsIndex);
    registry.WriteInt(L"Units", UnitsIndex);
    registry.WriteBool(L"Progress", ShowProgress);
    registry.WriteBool(L"Solidify", SolidifyOn);
    registry.WriteFloat(L"Thickness", SolidThickness);
    registry.WriteBool(L"Flat Bottom", FlatBottom);
    registry.WriteBool(L"Multi Body", MultiBody);
    CDialog::OnOK();
}

void ImportOptionsDialog::UpdateControlStates()
{
    UpdateData(TRUE);
    // For example, solidify ticked with sketch chosen (index 1) disables both controls.
    const BOOL solidOptions = SolidifyOn != 0 && ImportAsIndex == 0 ? TRUE : FALSE;
    GetDlgItem(IDC_THICKNESS)->EnableWindow(solidOptions);
    GetDlgItem(IDC_FLAT_BOTTOM)->EnableWindow(solidOptions);
}

void ImportOptionsDialog::OnOptionClicked()
{
    UpdateControlStates();
}

int AskImportOptions(int& unitsIndex, int& importAsIndex, double& solidThickness, int& flatBottom,
                     int& multiBody, int& solidifyOn, int& showProgress)
{
    AFX_MANAGE_STATE(AfxGetAppModuleState());
    ImportOptionsDialog dialog;
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK)
    {
        // Without its resource the dialog never showed: its fields hold no options.
        if (result == -1)
            ShowWarning(L"The import options dialog could not be shown.");
        return 0;
    }
    unitsIndex = dialog.UnitsIndex;
    importAsIndex = dialog.ImportAsIndex;
    solidThickness = dialog.SolidThickness;
    flatBottom = dialog.FlatBottom;
    multiBody = dialog.MultiBody;
    solidifyOn = dialog.SolidifyOn;
    showProgress = dialog.ShowProgress;
    return 1;
}
