/*
 * Builds a dialog control from its template entry. The entry's class name and style fix its kind
 * once, at construction. Create makes the child window at the entry's rectangle. The control keeps
 * its own check state, combo list and selection, which State joins with the window's text, style
 * and enabled flag into one snapshot.
 */
#include "DialogItem.h"

#include <cwchar>

namespace
{
// Names are compared exactly and case-sensitively. Any class other than EDIT, COMBOBOX or STATIC
// is taken as a button and sorted by its BS_ type bits, and an unknown type becomes a plain push
// button.
DialogControlKind KindOf(const DialogItemTemplate& item)
{
    if (std::wcscmp(item.className, L"EDIT") == 0)
        return DialogControlKind::Edit;
    if (std::wcscmp(item.className, L"COMBOBOX") == 0)
        return DialogControlKind::ComboBox;
    if (std::wcscmp(item.className, L"STATIC") == 0)
        return (item.style & SS_TYPEMASK) == SS_ETCHEDHORZ ? DialogControlKind::EtchedLine
                                                           : DialogControlKind::Static;
    switch (item.style & BS_TYPEMASK)
    {
    case BS_DEFPUSHBUTTON:
        return DialogControlKind::DefaultPushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return DialogControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DialogControlKind::RadioButton;
    case BS_GROUPBOX:
        return DialogControlKind::GroupBox;
    default:
        return DialogControlKind::PushButton;
    }
}
} // namespace

// m_item is a reference, so the template entry must outlive the control.
DialogItem::DialogItem(const DialogItemTemplate& item) : m_item(item), m_kind(KindOf(item)) {}

BOOL DialogItem::Create(CWnd& dialog)
{
    const CRect rect(m_item.x, m_item.y, m_item.x + m_item.cx, m_item.y + m_item.cy);
    return CWnd::Create(m_item.className, m_item.text, m_item.style | WS_CHILD, rect, &dialog,
                        UINT(m_item.id));
}

bool DialogItem::IsAutomatic() const
{
    const DWORD type = m_item.style & BS_TYPEMASK;
    return (m_kind == DialogControlKind::CheckBox || m_kind == DialogControlKind::RadioButton) &&
           (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON);
}

int DialogItem::AddString(const CString& text)
{
    m_items.push_back(text);
    return int(m_items.size()) - 1;
}

int DialogItem::SetCurSel(int index)
{
    // For example, with 3 items, SetCurSel(5) or SetCurSel(-2) clears the selection and returns
    // -1.
    m_selection = index >= 0 && index < GetCount() ? index : -1;
    return m_selection;
}

DialogControlState DialogItem::State() const
{
    CString text;
    GetWindowText(text);
    return {m_item.id,
            m_kind,
            text,
            GetStyle(),
            IsWindowEnabled() != FALSE,
            m_check,
            m_items,
            m_selection,
            CRect(m_item.x, m_item.y, m_item.x + m_item.cx, m_item.y + m_item.cy)};
}

DialogItem* DialogItem::FromWindow(CWnd* window)
{
    return dynamic_cast<DialogItem*>(window);
}
