// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <vector>

// An answer of the short searches counts only when the model itself, move by move, takes
// the entered ball to solved with it.
bool replaysToSolved(const BallCells& cells, const std::vector<BallOp>& moves);
