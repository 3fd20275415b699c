// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "solver/fatal_stop.h"

#include <string>
#include <vector>

inline constexpr int noViewOffset = 99;

// A solution and one position and one prescribed view per step.
// Entry k of stepStates is the ball after k moves; entry k of stepViewOffsets is the
// view under which the move from step k is shown (99 for none, always at the last step).
// When the search gave up, fatalStop says why and the solution and tables are empty.
struct SolutionPlayback {
    FatalStop fatalStop = FatalStop::none;
    std::string solutionText;
    int stepCount = 0;
    std::vector<BallState> stepStates;
    std::vector<int> stepViewOffsets;
};

// Replays a solution text from the cells with parseOp and performOp: one position and one
// view per step, whichever solver wrote the text.
SolutionPlayback playbackOfSolution(const BallCells& cells, const std::string& solutionText);

// The view that shows a flip about its axis, (11 - code) mod 4; 99 for every other move.
int viewOffsetForMove(BallOp op);
