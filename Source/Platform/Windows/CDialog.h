#pragma once

#include "CWnd.h"
#include "DialogItem.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "MessageMap.h"
#include "WindowsExport.h"

#include <memory>
#include <vector>

class CDataExchange;

// A modal dialog on a dialog resource, found through the resource chain (AfxFindResourceHandle)
// when DoModal runs. The current desktop shows it and brings back what a person does at it;
// clicks reach the dialog's message map, and OK and Cancel its OnOK and OnCancel.
class WINDOWS_PLATFORM_API CDialog : public CWnd
{
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Shows the dialog until it ends; the value given to EndDialog (IDOK, IDCANCEL, ...), or -1
    // when the dialog resource is not found. A desktop that stops showing a dialog that is still
    // open closes it, as its close box does: OnCancel.
    virtual INT_PTR DoModal();
    // Fills the list controls from the resource's init data, then UpdateData(FALSE); TRUE.
    virtual BOOL OnInitDialog();
    // Ends the modal dialog with the result when control returns to it.
    void EndDialog(int nResult);

    // Runs the data exchange: TRUE to read the controls into the fields (validating them), FALSE
    // to show the fields in the controls. FALSE when a field failed (its prompt was shown).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    CDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // UpdateData(TRUE), and when it succeeds EndDialog(IDOK).
    virtual void OnOK();
    // EndDialog(IDCANCEL).
    virtual void OnCancel();

    LPCTSTR m_lpszTemplateName;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    class Session;

    void CreateControls(const DialogTemplate& dialogTemplate);
    void ExecuteDlgInit(const DialogInitData* init);
    DialogItem* FindItem(int id) const;
    // The notification of a control to the dialog, through the message map.
    void Notify(int id, UINT code);
    void CheckRadioInGroup(const DialogItem& radio);

    const DialogInitData* m_dialogInit = nullptr;
    std::vector<std::unique_ptr<DialogItem>> m_items;
    int m_nModalResult = -1;
    bool m_ending = false;
};
