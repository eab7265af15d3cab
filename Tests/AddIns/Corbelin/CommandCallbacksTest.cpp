/*
 * Calls the add-in's command exports as the host would: through menu items, through registered
 * callback names, or through symbols looked up in the loaded library. It then checks what they
 * show on the recording desktop and which host calls they make. After the host's destroy event, or
 * when the library is loaded without the add-in being started, the commands must show nothing and
 * call nothing.
 */
#include "ImportFixture.h"

#include "CommandCallbacks.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace
{
using ::testing::IsEmpty;
using ::testing::SizeIs;

class CommandCallbacksTest : public ImportFixture
{
protected:
    // The add-in library's own export, as the host would call it.
    template <class Function> Function* Export(const char* name) const
    {
        // RTLD_NOLOAD only finds the library the fixture already loaded and never loads it. The
        // dlclose below drops just this extra handle, so the symbol stays valid while the host's
        // load holds the library.
        void* library = dlopen(CORBELIN_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(library, nullptr);
        void* symbol = dlsym(library, name);
        dlclose(library);
        return reinterpret_cast<Function*>(symbol);
    }
};

TEST_F(CommandCallbacksTest, ImportAsksForTheFile)
{
    host.RunMenuItem(HostDocNone, L"&Corbelin", L"Import...");
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::FileChooser), SizeIs(1));
    EXPECT_THAT(host.Documents(), IsEmpty());
}

TEST_F(CommandCallbacksTest, OpenGoesStraightToThePixTest)
{
    // Open receives the file name directly, so no chooser is shown. A name without the .pix
    // extension gets the warning box.
    Export<void(const wchar_t*)>("Corbelin_Open")(L"scan.txt");
    EXPECT_THAT(desktop.EventsOf(DesktopEvent::Kind::FileChooser), IsEmpty());
    const auto boxes = desktop.EventsOf(DesktopEvent::Kind::MessageBox);
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(boxes[0].text, L"Please specify a file name with a .pix extension");
    EXPECT_EQ(boxes[0].caption, L"Corbelin for SolidWorks 2009 version 1.0");
}

TEST_F(CommandCallbacksTest, CommandsDoNothingOnceTheHostHasEnded)
{
    ASSERT_EQ(host.FireDestroy(), S_OK);
    // Marks the calls made so far; the commands below must add none to host.Calls().
    Mark();
    const std::size_t calls = host.Calls().size();
    host.RunCallback(L"Corbelin@Corbelin_Import");
    Export<void(const wchar_t*)>("Corbelin_Open")(L"scan.txt");
    host.RunCallback(L"Corbelin@Corbelin_Help");
    host.RunCallback(L"Corbelin@Corbelin_About");
    EXPECT_THAT(desktop.Events(), IsEmpty());
    EXPECT_EQ(host.Calls().size(), calls);
}

TEST_F(CommandCallbacksTest, CommandsDoNothingWithoutTheAddin)
{
    host.UnloadAddIn(L"Corbelin");
    // Loaded again without InitUserDLL3: the add-in object does not exist yet.
    void* library = dlopen(CORBELIN_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr);
    // With no add-in object, the exports must return without showing anything.
    reinterpret_cast<void (*)()>(dlsym(library, "Corbelin_Import"))();
    reinterpret_cast<void (*)(const wchar_t*)>(dlsym(library, "Corbelin_Open"))(L"scan.txt");
    dlclose(library);
    EXPECT_THAT(desktop.Events(), IsEmpty());
}

TEST_F(CommandCallbacksTest, EmptyCallbacksChangeNothing)
{
    const std::size_t calls = host.Calls().size();
    // These two exports exist for the host to call but do nothing.
    for (const char* name : {"MenuItemCB", "SaveAsCB"})
        Export<void()>(name)();
    EXPECT_EQ(host.Calls().size(), calls);
    EXPECT_THAT(desktop.Events(), IsEmpty());
}
} // namespace
