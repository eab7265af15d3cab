/*
 * Marks an extension library's record as filled once, keeping its module. Library objects join the
 * chain of the module state in force when they are built, and leave it again when deleted.
 */
#include "ExtensionModule.h"

#include <algorithm>

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (hModule == nullptr)
        return FALSE;
    if (!state.bInitialized)
    {
        state.hModule = hModule;
        state.hResource = hModule;
        state.bInitialized = TRUE;
    }
    return TRUE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem),
      m_pChainState(AfxGetModuleState())
{
    m_pChainState->m_libraryList.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    auto& chain = m_pChainState->m_libraryList;
    chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    // The loop walks a copy because each delete runs the destructor, which erases that library
    // from the live chain.
    const std::vector<CDynLinkLibrary*> chain = AfxGetModuleState()->m_libraryList;
    for (CDynLinkLibrary* library : chain)
        if (bAll || library->m_hModule == state.hModule)
            delete library;
    state.bInitialized = FALSE;
}
