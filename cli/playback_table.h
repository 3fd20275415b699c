// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/solution_playback.h"

#include <ostream>

// One line per step k: k, the token of the next move ("-" at the last step),
// the prescribed view offset and the 32 cells as digits.
void writePlaybackTable(std::ostream& out, const SolutionPlayback& playback);
