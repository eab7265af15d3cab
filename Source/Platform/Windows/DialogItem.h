#pragma once

#include "CWnd.h"
#include "DialogTemplate.h"
#include "ModalDialog.h"
#include "WindowStyles.h"
#include "WindowsExport.h"

#include <vector>

// A control of a dialog, made from its template entry: a child window of the dialog that also
// keeps what its kind shows (check state, list and selection).
class WINDOWS_PLATFORM_API DialogItem : public CWnd
{
public:
    explicit DialogItem(const DialogItemTemplate& item);

    // The child window in the dialog; FALSE when the dialog does not exist.
    BOOL Create(CWnd& dialog);

    DialogControlKind Kind() const { return m_kind; }
    // An automatic check box or radio button changes its own check state when clicked.
    bool IsAutomatic() const;
    bool StartsGroup() const { return (m_item.style & WS_GROUP) != 0; }

    int GetCheck() const { return m_check; }
    void SetCheck(int check) { m_check = check; }

    // The list of a combo box. AddString returns the new item's index.
    int AddString(const CString& text);
    int GetCount() const { return int(m_items.size()); }
    int GetCurSel() const { return m_selection; }
    // Selects the item, or nothing for an index outside the list; the index, or -1 (CB_ERR).
    int SetCurSel(int index);

    DialogControlState State() const;

    // The control behind a dialog's child window, or null for a window that is not one.
    static DialogItem* FromWindow(CWnd* window);

private:
    const DialogItemTemplate& m_item;
    DialogControlKind m_kind;
    int m_check = BST_UNCHECKED;
    std::vector<CString> m_items;
    int m_selection = -1;
};
