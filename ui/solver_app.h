// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/application.h"

// Runs the main dialog modally; the process ends when it closes.
class SolverApp : public platform::Application {
protected:
    bool InitInstance() override;
};
