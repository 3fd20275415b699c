// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/short_option.h"
#include "model/ball_state.h"
#include "shortsolver/short_tables.h"
#include "solve/solution_playback.h"

#include <functional>
#include <string>

// Loads or builds the tables (cache folder from the environment), runs the short solver
// and replays its answer. Writes to standard error: a status line while it runs when that
// is a terminal, a line when the tables cannot be kept or XDG_CACHE_HOME is passed over,
// and with --optimal whether the answer is proven shortest. A proof that gets far reads or
// builds the flip counts too.
SolutionPlayback solveShortRequest(const BallCells& cells, const ShortRequest& request);

// Runs solve; empty when it returned, else the line (without "globulon-solve: " and line
// feed) for what it threw: memory that ran out, or tables that cannot be right.
std::string shortSolveFailure(const std::function<void()>& solve);

// The line for tables that could not be stored (without "globulon-solve: " and line feed);
// empty when they were.
std::string tableStorageProblem(const TableOrigin& loaded);
