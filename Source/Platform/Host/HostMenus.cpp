/*
 * Keeps one document type's menu bar as a vector of menus found by title, each holding items found
 * by text. Adding never duplicates: a menu of an existing title is reused, and an item replaces
 * one of the same text. Pointers from FindMenu point into the vector and go stale once AddMenu
 * grows it or RemoveMenu erases from it.
 */
#include "HostMenus.h"

#include <algorithm>

RecordedMenu* FindMenu(std::vector<RecordedMenu>& bar, const std::wstring& title)
{
    auto found = std::find_if(bar.begin(), bar.end(),
                              [&](const RecordedMenu& menu) { return menu.title == title; });
    return found != bar.end() ? &*found : nullptr;
}

int AddMenu(std::vector<RecordedMenu>& bar, const std::wstring& title, LONG position,
            const char* addedBy)
{
    // An existing menu is returned as it is; the new position and addedBy are dropped.
    if (RecordedMenu* existing = FindMenu(bar, title))
        return int(existing - bar.data());
    bar.push_back({title, position, addedBy, {}});
    return int(bar.size()) - 1;
}

int AddMenuItem(RecordedMenu& menu, RecordedMenuItem item)
{
    auto& items = menu.items;
    // The old item of the same text is removed first, so the position counts against the shortened
    // list.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const RecordedMenuItem& old) { return old.text == item.text; }),
                items.end());
    // Example: items A, B, C; adding B at 2 removes B to leave A, C, and since 2 is not past the
    // two items it inserts at 2, giving A, C, B. A position of 7 or -1 appends.
    const std::size_t index = item.position < 0 || std::size_t(item.position) > items.size()
                                  ? items.size()
                                  : std::size_t(item.position);
    items.insert(items.begin() + std::ptrdiff_t(index), std::move(item));
    return int(index);
}

bool RemoveMenu(std::vector<RecordedMenu>& bar, const std::wstring& title)
{
    RecordedMenu* menu = FindMenu(bar, title);
    if (menu == nullptr)
        return false;
    // The menu's index is its distance from the start of the vector's storage.
    bar.erase(bar.begin() + (menu - bar.data()));
    return true;
}

bool RemoveMenuItem(RecordedMenu& menu, const std::wstring& text)
{
    const std::size_t before = menu.items.size();
    menu.items.erase(std::remove_if(menu.items.begin(), menu.items.end(),
                                    [&](const RecordedMenuItem& item)
                                    { return item.text == text; }),
                     menu.items.end());
    return menu.items.size() != before;
}
