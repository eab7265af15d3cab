#pragma once

// The menu bar of one document type, as the host keeps it: menus by title, items by text.

#include "HostRecords.h"

// The menu with the title, or null.
RecordedMenu* FindMenu(std::vector<RecordedMenu>& bar, const std::wstring& title);

// Adds the menu unless one with the title is there; returns its index.
int AddMenu(std::vector<RecordedMenu>& bar, const std::wstring& title, LONG position,
            const char* addedBy);

// Inserts the item at the position (-1 or past the end: appends), replacing an item of the same
// text; returns its index.
int AddMenuItem(RecordedMenu& menu, RecordedMenuItem item);

// Whether something was removed.
bool RemoveMenu(std::vector<RecordedMenu>& bar, const std::wstring& title);
bool RemoveMenuItem(RecordedMenu& menu, const std::wstring& text);
