// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/turn_runs.h"

#include <vector>

// Rewrites a path so that it obeys the redundancy rules and wastes no moves where two
// pieces were joined: the turns between two flips become one cheapest run, a flip that
// follows itself is dropped with it, and the last run is turned as a class (a whole turn
// of the ball at the end changes nothing). The position reached is solved exactly when
// the original one is.
std::vector<BallOp> tidyMoves(const std::vector<BallOp>& moves, const TurnRuns& runs);
