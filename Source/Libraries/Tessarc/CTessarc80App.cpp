/*
 * Defines the application object's empty message map and its start-up, which always succeeds.
 */
#include "CTessarc80App.h"

BEGIN_MESSAGE_MAP(CTessarc80App, CWinApp)
END_MESSAGE_MAP()

BOOL CTessarc80App::InitInstance()
{
    CWinApp::InitInstance();
    return TRUE;
}
