#include "CommandCallbacks.h"

void Corbelin_Import() {}

void Corbelin_Open(const wchar_t*) {}

void Corbelin_Help() {}

void Corbelin_About() {}

void MenuItemCB() {}

// One empty function under both names.
extern "C" void SaveAsCB() __attribute__((alias("MenuItemCB")));
