/*
 * Runs a modal dialog without a native dialog manager. DoModal loads the template and its init
 * data, creates the window and one DialogItem per template item, then hands a Session to the
 * current desktop. The desktop reads the title and control states through the Session and feeds
 * clicks, text and selections back. Each input changes the item and is then routed through Notify
 * to OnCmdMsg, so the message map reacts (OK, Cancel, or a derived class's handlers). m_ending,
 * set only by EndDialog, closes the session and stops further input.
 */
#include "CDialog.h"
#include "DataExchange.h"
#include "Desktop.h"
#include "Resources.h"

#include <algorithm>

class CDialog::Session final : public ModalDialog
{
public:
    // Holds a reference to the dialog; it lives only during RunModalDialog inside DoModal.
    explicit Session(CDialog& dialog) : m_dialog(dialog) {}

    CString Title() const override
    {
        CString title;
        m_dialog.GetWindowText(title);
        return title;
    }

    std::vector<DialogControlState> Controls() const override
    {
        std::vector<DialogControlState> states;
        for (const auto& item : m_dialog.m_items)
            states.push_back(item->State());
        return states;
    }

    bool IsOpen() const override { return !m_dialog.m_ending; }

    // Push buttons only notify. Automatic check boxes toggle and automatic radio buttons take
    // their group's check before BN_CLICKED is sent. Any other kind refuses the click and sends
    // nothing.
    bool Click(int id) override
    {
        DialogItem* item = Usable(id);
        if (item == nullptr)
            return false;
        switch (item->Kind())
        {
        case DialogControlKind::PushButton:
        case DialogControlKind::DefaultPushButton:
            break;
        case DialogControlKind::CheckBox:
            if (item->IsAutomatic())
                item->SetCheck(item->GetCheck() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
            break;
        case DialogControlKind::RadioButton:
            if (item->IsAutomatic())
                m_dialog.CheckRadioInGroup(*item);
            break;
        default:
            return false;
        }
        m_dialog.Notify(id, BN_CLICKED);
        return true;
    }

    bool SetText(int id, const CString& text) override
    {
        DialogItem* item = Usable(id);
        if (item == nullptr || item->Kind() != DialogControlKind::Edit)
            return false;
        item->SetWindowText(text);
        m_dialog.Notify(id, EN_CHANGE);
        return true;
    }

    bool SelectItem(int id, int index) override
    {
        DialogItem* item = Usable(id);
        // The index must name an existing entry, from 0 to GetCount()-1.
        if (item == nullptr || item->Kind() != DialogControlKind::ComboBox || index < 0 ||
            index >= item->GetCount())
            return false;
        item->SetCurSel(index);
        m_dialog.Notify(id, CBN_SELCHANGE);
        return true;
    }

private:
    DialogItem* Usable(int id) const
    {
        DialogItem* item = m_dialog.FindItem(id);
        // Unknown IDs, disabled controls and a dialog that is already ending take no input.
        return IsOpen() && item != nullptr && item->IsWindowEnabled() ? item : nullptr;
    }

    CDialog& m_dialog;
};

// OK and Cancel buttons reach OnOK and OnCancel through the same command path that Notify uses.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_pParentWnd(nullptr) {}

// The template ID is kept as an integer resource name.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    // The module comes from the resource chain, so the template need not be in the main module.
    const HINSTANCE module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    const HRSRC resource = FindResourceW(module, m_lpszTemplateName, RT_DIALOG);
    if (resource == nullptr)
        return -1;
    const auto& dialogTemplate =
        *static_cast<const DialogTemplate*>(LockResource(LoadResource(module, resource)));
    // ExecuteDlgInit skips its work when this pointer is null.
    const HRSRC init = FindResourceW(module, m_lpszTemplateName, RT_DLGINIT);
    m_dialogInit = static_cast<const DialogInitData*>(LockResource(LoadResource(module, init)));

    // The template's size becomes the frame, placed at the origin.
    const CRect frame(0, 0, dialogTemplate.cx, dialogTemplate.cy);
    if (!Create(L"#32770", dialogTemplate.caption, dialogTemplate.style, frame, m_pParentWnd, 0))
        return -1;
    CreateControls(dialogTemplate);
    // Reset before OnInitDialog so that a dialog shown a second time starts open and with no
    // result.
    m_nModalResult = -1;
    m_ending = false;

    OnInitDialog();
    // OnInitDialog may already have ended the dialog; in that case it is never shown.
    if (!m_ending)
    {
        Session session(*this);
        CurrentDesktop().RunModalDialog(session);
    }
    // Still open after the desktop returns: the dialog closes as its close box would, through
    // OnCancel. If an override of OnCancel does not end it, EndDialog(IDCANCEL) follows.
    if (!m_ending)
        OnCancel();
    if (!m_ending)
        EndDialog(IDCANCEL);

    // The items are dropped before the window is destroyed; m_nModalResult is kept for the return
    // value.
    m_items.clear();
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::OnInitDialog()
{
    ExecuteDlgInit(m_dialogInit);
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_ending = true;
}

// A CUserException thrown by DoDataExchange marks a field that failed; it is caught here and
// becomes FALSE.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&exchange);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // A failed exchange leaves the dialog open.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    // Clearing first lets a second DoModal start with only this template's items.
    m_items.clear();
    for (std::size_t i = 0; i < dialogTemplate.itemCount; ++i)
    {
        m_items.push_back(std::make_unique<DialogItem>(dialogTemplate.items[i]));
        m_items.back()->Create(*this);
    }
}

void CDialog::ExecuteDlgInit(const DialogInitData* init)
{
    if (init == nullptr)
        return;
    for (std::size_t i = 0; i < init->count; ++i)
    {
        DialogItem* item = FindItem(init->entries[i].id);
        // Only CB_ADDSTRING entries are carried out; entries for unknown IDs or other messages are
        // skipped.
        if (item != nullptr && init->entries[i].message == CB_ADDSTRING)
            item->AddString(init->entries[i].text);
    }
}

DialogItem* CDialog::FindItem(int id) const
{
    // The item is found by its window ID, so it must have been created as a child in
    // CreateControls.
    return DialogItem::FromWindow(GetDlgItem(id));
}

void CDialog::Notify(int id, UINT code)
{
    // No extra data and no handler information are passed, so a matching handler is called.
    OnCmdMsg(UINT(id), int(code), nullptr, nullptr);
}

// The group runs from the control that starts it to the one before the next group's start.
void CDialog::CheckRadioInGroup(const DialogItem& radio)
{
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [&radio](const auto& item) { return item.get() == &radio; });
    // Walks back to the nearest item that starts a group, or to the first item. With items
    // A(group) B C D(group) and C clicked, the range is A, B and C.
    auto first = at;
    while (first != m_items.begin() && !(*first)->StartsGroup())
        --first;
    auto last = at + 1;
    while (last != m_items.end() && !(*last)->StartsGroup())
        ++last;
    for (auto item = first; item != last; ++item)
        if ((*item)->Kind() == DialogControlKind::RadioButton)
            (*item)->SetCheck(item->get() == &radio ? BST_CHECKED : BST_UNCHECKED);
}
