#pragma once

#include "afxwin.h"

// The application object that a library built on the MFC model needs; it adds nothing to the
// base but an empty message map and an InitInstance that always succeeds.
class CTessarc80App : public CWinApp
{
public:
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CTessarc80App theApp;
