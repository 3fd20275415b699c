// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"

#include <QString>

#include <string>

// The move in words, as the move's description line says it, without its line feed.
QString moveDescription(BallOp move);

// What playback shows at currentStep (0 to stepCount): "Zug k von N: " and the next move
// in words, k counted from 1; "Gelöst!" once no move is left, also for a solution of 0 moves.
QString stepLineText(const std::string& solutionText, int stepCount, int currentStep);
