#include "solve/solve_configuration.h"

#include "model/notation.h"
#include "solver/solver.h"

#include <array>

namespace {

constexpr int startDepth = 5;

} // namespace

SolutionPlayback solveConfiguration(const BallCells& cells, const SolveOptions& options)
{
    std::array<BallState, Solver::stackSize> stack;
    BallState working;
    stack[0].cells = cells;
    working.cells = cells;

    SolutionPlayback playback;
    {
        Solver solver(stack);
        solver.progress = options.progress;
        solver.solve(startDepth, options.verbose);
        if (solver.fatalStop != FatalStop::none) {
            playback.fatalStop = solver.fatalStop;
            return playback;
        }
        playback.solutionText = solver.moveNames;
    }
    playback.stepCount = static_cast<int>(playback.solutionText.size() / entryLength);
    playback.stepStates.resize(playback.stepCount + 1);
    playback.stepViewOffsets.resize(playback.stepCount + 1);
    playback.stepStates[0].cells = working.cells;
    for (int d = 1; d <= playback.stepCount; ++d) {
        const BallOp op = parseOp(playback.solutionText, d - 1);
        working.performOp(op);
        playback.stepViewOffsets[d - 1] = viewOffsetForMove(op);
        playback.stepStates[d].cells = working.cells;
    }
    playback.stepViewOffsets[playback.stepCount] = noViewOffset;
    return playback;
}
