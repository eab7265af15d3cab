/*
 * Checks that AFX_MANAGE_STATE swaps the current module state for one scope and nests. It also
 * checks that extension modules record their first module, and that CDynLinkLibrary objects join
 * the chain of whichever state is current when they are built, then leave it when the module is
 * terminated.
 */
#include "ExtensionModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
bool InChain(const AFX_MODULE_STATE& state, const CDynLinkLibrary* library)
{
    // The state's chain of libraries, searched for the exact pointer.
    const auto& chain = state.m_libraryList;
    return std::find(chain.begin(), chain.end(), library) != chain.end();
}

HMODULE SomeModule(int number)
{
    // Two distinct static addresses serve as module handles, so the tests need no real library.
    static char modules[2];
    return reinterpret_cast<HMODULE>(&modules[number]);
}
} // namespace

TEST(ModuleState, ManagedStateHoldsForTheScopeAndNests)
{
    AFX_MODULE_STATE* const application = AfxGetAppModuleState();
    EXPECT_EQ(AfxGetModuleState(), application);
    AFX_MODULE_STATE outer;
    AFX_MODULE_STATE inner;
    {
        AFX_MANAGE_STATE(&outer);
        EXPECT_EQ(AfxGetModuleState(), &outer);
        {
            AFX_MANAGE_STATE(&inner);
            EXPECT_EQ(AfxGetModuleState(), &inner);
        }
        EXPECT_EQ(AfxGetModuleState(), &outer);
    }
    EXPECT_EQ(AfxGetModuleState(), application);
}

TEST(ExtensionModule, LibrariesJoinTheChainInForceAndLeaveAtTermination)
{
    AFX_EXTENSION_MODULE first = {FALSE, nullptr, nullptr};
    AFX_EXTENSION_MODULE second = {FALSE, nullptr, nullptr};
    // A null module is refused.
    EXPECT_FALSE(AfxInitExtensionModule(first, nullptr));
    EXPECT_TRUE(AfxInitExtensionModule(first, SomeModule(0)));
    // A second init with another module still succeeds, but keeps the first handle, as the next
    // two checks show.
    EXPECT_TRUE(AfxInitExtensionModule(first, SomeModule(1)));
    EXPECT_EQ(first.hModule, SomeModule(0));
    EXPECT_EQ(first.hResource, SomeModule(0));
    AfxInitExtensionModule(second, SomeModule(1));

    AFX_MODULE_STATE state;
    // Libraries built after this point join this state's chain and not the application's.
    AFX_MANAGE_STATE(&state);
    auto* firstLibrary = new CDynLinkLibrary(first);
    // Passing TRUE marks the library as a system one.
    auto* secondLibrary = new CDynLinkLibrary(second, TRUE);
    EXPECT_TRUE(InChain(state, firstLibrary));
    EXPECT_FALSE(InChain(*AfxGetAppModuleState(), firstLibrary));
    EXPECT_TRUE(secondLibrary->m_bSystem);

    // Without the flag only firstLibrary leaves the chain; secondLibrary stays until the call that
    // passes TRUE.
    AfxTermExtensionModule(first);
    EXPECT_FALSE(first.bInitialized);
    EXPECT_EQ(state.m_libraryList, std::vector<CDynLinkLibrary*>{secondLibrary});
    AfxTermExtensionModule(first, TRUE);
    EXPECT_TRUE(state.m_libraryList.empty());
}
