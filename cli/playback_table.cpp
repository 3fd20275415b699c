// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/playback_table.h"

#include "model/notation.h"

void writePlaybackTable(std::ostream& out, const SolutionPlayback& playback)
{
    for (int k = 0; k <= playback.stepCount; ++k) {
        out << k << ' ' << (k < playback.stepCount ? opName(parseOp(playback.solutionText, k)) : "-") << ' '
            << playback.stepViewOffsets[k] << ' ';
        for (BallColor code : playback.stepStates[k].cells)
            out << code;
        out << '\n';
    }
}
