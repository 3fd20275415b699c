// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/answer_check.h"

// Plays the moves on a fresh model ball and judges only the final state.
bool replaysToSolved(const BallCells& cells, const std::vector<BallOp>& moves)
{
    BallState ball;
    ball.cells = cells;
    for (BallOp op : moves)
        ball.performOp(op);
    return ball.accepted && ball.quality() == 168;
}
