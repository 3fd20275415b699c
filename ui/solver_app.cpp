// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solver_app.h"

#include "ui/main_dialog.h"

bool SolverApp::InitInstance()
{
    platform::initCommonControls();
    Application::InitInstance();
    {
        MainDialog dialog;
        if (dialog.doModal() == MainDialog::searchGaveUp)
            setExitStatus(1);
    }
    // No event loop of our own: the process ends with the dialog.
    return false;
}
