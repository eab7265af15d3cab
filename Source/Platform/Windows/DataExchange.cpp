/*
 * Implements dialog data exchange. A CDataExchange carries the dialog and the direction. Each DDX_
 * function looks a control up by id through PrepareCtrl, which records it as the last control, and
 * then either writes the variable into the control or reads it back. Numbers are shown with
 * CString::Format and read back with from_chars on the trimmed text. A bad entry shows a prompt
 * and throws CUserException through Fail.
 */
#include "DataExchange.h"
#include "AfxMessageBox.h"
#include "DialogItem.h"
#include "TextEncoding.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace
{
// The text without the blanks around it, as UTF-8; a leading '+' is dropped, as the C
// library's readers allow it.
std::string NumberText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    std::string narrow = Utf8FromWide(trimmed.GetString(), std::size_t(trimmed.GetLength()));
    // "+5" becomes "5". "+-5" keeps its '+' so from_chars rejects it, and a lone "+" also fails.
    if (narrow.size() > 1 && narrow[0] == '+' && narrow[1] != '-')
        narrow.erase(0, 1);
    return narrow;
}

template <typename Number> bool ParseNumber(const CString& text, Number& value)
{
    const std::string narrow = NumberText(text);
    Number parsed{};
    const char* end = narrow.data() + narrow.size();
    // from_chars ignores the locale and accepts no blanks or leading '+'. An int out of range
    // gives an error code. The whole text must be consumed, so "12a" fails.
    const auto [stop, error] = std::from_chars(narrow.data(), end, parsed);
    if (narrow.empty() || error != std::errc() || stop != end)
        return false;
    if constexpr (std::is_floating_point_v<Number>)
    {
        // from_chars accepts "inf" and "nan"; these are refused here.
        if (!std::isfinite(parsed))
            return false;
    }
    // The variable is written only on success, so a failed read leaves it unchanged.
    value = parsed;
    return true;
}

template <typename Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, LPCWSTR format, LPCWSTR prompt)
{
    DialogItem& control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        text.Format(format, value);
        control.SetWindowText(text);
        return;
    }
    CString text;
    control.GetWindowText(text);
    if (!ParseNumber(text, value))
    {
        // The prompt appears before Fail throws, which stops the exchange at this control, the one
        // m_idLastControl names.
        AfxMessageBox(prompt);
        pDX->Fail();
    }
}
} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

DialogItem& CDataExchange::PrepareCtrl(int nIDC)
{
    // Only the dialog's direct children are searched. An unknown id, or a window that is not a
    // DialogItem, throws.
    DialogItem* item = DialogItem::FromWindow(m_pDlgWnd->GetDlgItem(nIDC));
    if (item == nullptr)
        throw std::logic_error("the dialog has no control " + std::to_string(nIDC));
    // Every control first clears the edit flag; PrepareEditCtrl sets it again afterwards.
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return *item;
}

DialogItem& CDataExchange::PrepareEditCtrl(int nIDC)
{
    DialogItem& item = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return item;
}

void CDataExchange::Fail()
{
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%d", L"Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%.15g", L"Please enter a number.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    DialogItem& control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        control.GetWindowText(value);
    else
        control.SetWindowText(value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    DialogItem& control = pDX->PrepareCtrl(nIDC);
    // When showing, a check value outside unchecked through indeterminate shows as unchecked.
    if (pDX->m_bSaveAndValidate)
        value = control.GetCheck();
    else
        control.SetCheck(value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value
                                                                              : BST_UNCHECKED);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    DialogItem& first = pDX->PrepareCtrl(nIDC);
    // When saving, -1 remains if no button of the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group's controls follow the first one in the dialog's child order (its tab order).
    int index = 0;
    for (CWnd* window = &first; window != nullptr; window = window->GetNextWindow())
    {
        DialogItem* item = DialogItem::FromWindow(window);
        // Items that are not radio buttons are skipped without taking an index. So radio, radio,
        // check box, radio get indices 0, 1 and 2.
        if (item == nullptr || (item != &first && item->StartsGroup()))
            break;
        if (item->Kind() != DialogControlKind::RadioButton)
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            // If several buttons are checked, the last one in order wins.
            if (item->GetCheck() == BST_CHECKED)
                value = index;
        }
        else
            item->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value)
{
    DialogItem& control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = control.GetCurSel();
    else
        control.SetCurSel(value);
}
