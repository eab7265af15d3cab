/*
 * Passes MessageBoxW to the current desktop and puts "Error" in place of a null caption.
 */
#include "MessageBox.h"
#include "Desktop.h"

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type)
{
    return CurrentDesktop().ShowMessageBox(caption != nullptr ? caption : L"Error", text, type);
}
