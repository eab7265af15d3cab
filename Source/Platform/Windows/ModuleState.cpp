/*
 * Keeps one current module state per thread and falls back to a single application state shared by
 * all threads. AFX_MAINTAIN_STATE2 saves the thread's pointer and puts it back, so nested scopes
 * unwind in order.
 */
#include "ModuleState.h"

namespace
{
thread_local AFX_MODULE_STATE* currentModuleState = nullptr;
} // namespace

AFX_MODULE_STATE* AfxGetAppModuleState()
{
    // Never destroyed: libraries may leave the chain while the process ends.
    static AFX_MODULE_STATE* const appModuleState = new AFX_MODULE_STATE();
    return appModuleState;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    return currentModuleState != nullptr ? currentModuleState : AfxGetAppModuleState();
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* moduleState)
    : m_pPrevModuleState(currentModuleState)
{
    currentModuleState = moduleState;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2()
{
    // Restoring null puts the application's state back in force.
    currentModuleState = m_pPrevModuleState;
}
