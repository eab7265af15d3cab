/*
 * Only stores the given parent window and check box caption.
 */
#include "LmrCheckMessageBox.h"

LmrCheckMessageBox::LmrCheckMessageBox(CWnd* parent, CString checkText)
    : m_parent(parent), m_checkText(checkText)
{
}
