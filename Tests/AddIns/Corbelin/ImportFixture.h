#pragma once

#include "CorbelinHostFixture.h"

#include "DesktopScope.h"
#include "MessageBox.h"
#include "RecordingDesktop.h"
#include "Resource.h"
#include "ScopedRegistry.h"

#include <filesystem>
#include <string>

// The loaded add-in on a recording desktop, with a fresh folder for scans and a registry of its
// own.
class ImportFixture : public CorbelinHostFixture
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/CorbelinScansXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        CorbelinHostFixture::SetUp();
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    // A path in the scan folder.
    std::string Path(const std::string& name) const { return folder + "/" + name; }

    // The options dialog, when it opens, taken as it stands.
    void QueueOptionsOk() { desktop.QueueDialogClick(IDOK); }

    // The texts of the message boxes shown, in order.
    std::vector<CString> Messages() const
    {
        std::vector<CString> texts;
        for (const DesktopEvent& box : desktop.EventsOf(DesktopEvent::Kind::MessageBox))
            texts.push_back(box.text);
        return texts;
    }

    // Whether the wait cursor went on as often as off, ending off.
    bool WaitCursorBalanced() const
    {
        int shown = 0;
        for (const DesktopEvent& cursor : desktop.EventsOf(DesktopEvent::Kind::WaitCursor))
            shown += cursor.shown ? 1 : -1;
        return shown == 0;
    }

    std::string folder;
    ScopedRegistry registry;
    RecordingDesktop desktop;
    DesktopScope desktopScope{desktop};
};
