// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/solution_playback.h"

#include "model/notation.h"

// Replays a solution text into two tables of stepCount + 1 entries. Move d is read from text entry
// d - 1; its view goes to entry d - 1, the step it is made from, and the resulting ball to entry
// d. A flip with code 8 gets view (11 - 8) % 4 = 3.
int viewOffsetForMove(BallOp op)
{
    return isFlip(op) ? (11 - op) % 4 : noViewOffset;
}

SolutionPlayback playbackOfSolution(const BallCells& cells, const std::string& solutionText)
{
    SolutionPlayback playback;
    playback.solutionText = solutionText;
    playback.stepCount = static_cast<int>(solutionText.size() / entryLength);
    playback.stepStates.resize(playback.stepCount + 1);
    playback.stepViewOffsets.resize(playback.stepCount + 1);
    BallState working;
    working.cells = cells;
    playback.stepStates[0].cells = working.cells;
    for (int d = 1; d <= playback.stepCount; ++d) {
        const BallOp op = parseOp(solutionText, d - 1);
        working.performOp(op);
        playback.stepViewOffsets[d - 1] = viewOffsetForMove(op);
        playback.stepStates[d].cells = working.cells;
    }
    playback.stepViewOffsets[playback.stepCount] = noViewOffset;
    return playback;
}
