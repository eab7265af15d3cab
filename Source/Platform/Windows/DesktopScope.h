#pragma once

#include "Desktop.h"

// Makes a desktop current for a scope and restores the previous one at its end.
class DesktopScope
{
public:
    explicit DesktopScope(Desktop& desktop) : m_previous(&CurrentDesktop())
    {
        SetCurrentDesktop(&desktop);
    }
    ~DesktopScope() { SetCurrentDesktop(m_previous); }
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    Desktop* m_previous;
};
