/*
 * Option setters store the value and invalidate the whole window; LoadBitmapW only checks that its
 * name could name a resource.
 */
#include "LmrToolbar.h"

void LmrToolbar::SetTextOptions(TextOptions options)
{
    m_textOptions = options;
    InvalidateRect(nullptr, TRUE);
}

void LmrToolbar::SetIconOptions(IconOptions options)
{
    m_iconOptions = options;
    InvalidateRect(nullptr, TRUE);
}

int LmrToolbar::LoadBitmapW(LPCTSTR resourceName)
{
    if (IS_INTRESOURCE(resourceName))
    {
        return resourceName != nullptr ? TRUE : FALSE;
    }
    return resourceName[0] != L'\0' ? TRUE : FALSE;
}
