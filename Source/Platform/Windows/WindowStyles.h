#pragma once

// Window and control styles, notification codes and messages, with their Windows values.

#include "WindowsTypes.h"

// Styles of every window.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_DISABLED = 0x08000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD WS_VSCROLL = 0x00200000u;
constexpr DWORD WS_HSCROLL = 0x00100000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
// The first control of a group; tab stops and radio groups end before the next one.
constexpr DWORD WS_GROUP = 0x00020000u;
constexpr DWORD WS_TABSTOP = 0x00010000u;

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x40u;
constexpr DWORD DS_MODALFRAME = 0x80u;

// Button styles: the low four bits are the kind of button.
constexpr DWORD BS_PUSHBUTTON = 0x0u;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1u;
constexpr DWORD BS_CHECKBOX = 0x2u;
constexpr DWORD BS_AUTOCHECKBOX = 0x3u;
constexpr DWORD BS_RADIOBUTTON = 0x4u;
constexpr DWORD BS_3STATE = 0x5u;
constexpr DWORD BS_AUTO3STATE = 0x6u;
constexpr DWORD BS_GROUPBOX = 0x7u;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9u;
constexpr DWORD BS_TYPEMASK = 0xFu;

// Check states of check boxes and radio buttons.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Edit, combo-box and static styles.
constexpr DWORD ES_LEFT = 0x0u;
constexpr DWORD ES_AUTOHSCROLL = 0x80u;
constexpr DWORD CBS_SIMPLE = 0x1u;
constexpr DWORD CBS_DROPDOWN = 0x2u;
constexpr DWORD CBS_DROPDOWNLIST = 0x3u;
constexpr DWORD SS_LEFT = 0x0u;
constexpr DWORD SS_ETCHEDHORZ = 0x10u;
constexpr DWORD SS_TYPEMASK = 0x1Fu;

// Messages and the notification codes a control sends its dialog with WM_COMMAND.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT BN_CLICKED = 0;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT EN_CHANGE = 0x0300;
