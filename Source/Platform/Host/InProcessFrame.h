#pragma once

// The main window of the in-process host: its menus go to the menu bar of the active document's
// type (the no-document bar when none is open).

#include "HostFrame.h"
#include "HostObject.h"

class InProcessFrame final : public HostDispatchObject<HostFrame>
{
public:
    explicit InProcessFrame(HostRuntime& runtime);
    std::string Name() const override { return "HostFrame"; }

    HRESULT AddMenu(LPCOLESTR menu, LONG position, VARIANT_BOOL* added) override;
    HRESULT AddMenuItem(LPCOLESTR menu, LPCOLESTR item, LONG position, LPCOLESTR callback,
                        VARIANT_BOOL* added) override;

protected:
    void* FindInterface(REFIID iid) override;

private:
    std::vector<RecordedMenu>& ActiveMenuBar() const;
};
