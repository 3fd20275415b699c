// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "solve/solution_playback.h"
#include "solver/search_progress.h"

struct SolveOptions {
    bool verbose = false;
    SearchProgress* progress = nullptr;
};

// Solves a configuration that passed checkConfiguration and replays the solution into
// a playback table. When the search gives up, the result's fatalStop says why.
SolutionPlayback solveConfiguration(const BallCells& cells, const SolveOptions& options = {});
