// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solver_app.h"

namespace {
SolverApp solverApp;
}

int main(int argc, char** argv)
{
    return solverApp.run(argc, argv);
}
