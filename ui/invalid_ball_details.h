// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <QString>

// What is wrong with a ball that the solve command refuses, one fact a line: how many
// cells are not entered, and each wrong colour with its tiles in the polar and the
// equatorial rows.
QString invalidBallDetails(const BallCells& cells);
