#pragma once

// What a desktop sees of a modal dialog while it runs: its title and its controls' states, and
// the actions of a person at it. Every action goes through the dialog's own handling (message
// map, OK and Cancel), so what the desktop sees next is what the dialog made of it.

#include "CRect.h"
#include "CString.h"
#include "WindowsTypes.h"

#include <vector>

enum class DialogControlKind
{
    PushButton,
    DefaultPushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,
    Static,
    GroupBox,
    EtchedLine
};

struct DialogControlState
{
    int id;
    DialogControlKind kind;
    CString text; // the caption, or an edit control's contents
    DWORD style;
    bool enabled;
    int check;                  // check boxes and radio buttons: BST_*
    std::vector<CString> items; // combo boxes: the list
    int selection;              // combo boxes: the selected item, or -1
    CRect rect;                 // in dialog units
};

class ModalDialog
{
public:
    virtual CString Title() const = 0;
    // Every control, in tab order.
    virtual std::vector<DialogControlState> Controls() const = 0;
    // False once the dialog has ended (OK, Cancel or its own EndDialog).
    virtual bool IsOpen() const = 0;

    // Each action is refused (false, nothing happens) when the dialog has ended, when no control
    // has the id, when the control is disabled or when it does not take that action.
    // A click on a button, check box or radio button.
    virtual bool Click(int id) = 0;
    // Replaces the text of an edit control, as typing would.
    virtual bool SetText(int id, const CString& text) = 0;
    // Selects an item of a combo box's list.
    virtual bool SelectItem(int id, int index) = 0;

protected:
    ~ModalDialog() = default;
};
