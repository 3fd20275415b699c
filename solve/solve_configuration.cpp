// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/solve_configuration.h"

#include "solver/solver.h"

#include <array>

namespace {

constexpr int startDepth = 5;

} // namespace

SolutionPlayback solveConfiguration(const BallCells& cells, const SolveOptions& options)
{
    std::array<BallState, Solver::stackSize> stack;
    stack[0].cells = cells;
    Solver solver(stack);
    solver.progress = options.progress;
    solver.solve(startDepth, options.verbose);
    // A search that gave up skips the replay, so stepStates stays empty and
    // PlaybackGuide::hasSolution is false; a replay of even 0 moves would store one state.
    if (solver.fatalStop != FatalStop::none) {
        SolutionPlayback playback;
        playback.fatalStop = solver.fatalStop;
        return playback;
    }
    return playbackOfSolution(cells, solver.moveNames);
}
