// SPDX-License-Identifier: GPL-3.0-or-later
// Solutions made by an independent implementation (data/solutions.tsv).
#include "model/configuration_check.h"
#include "model/notation.h"
#include "solve/solve_configuration.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// The heaviest fixture (2.5e10 moves for the reference walk) is solved by the long tests.
constexpr unsigned long long maxMovesInTests = 1'000'000'000;

// Each cell is compared with the one in row 0 of its column, so a ball counts as solved when every
// column has one colour. Which colour stands in which column isn't checked.
bool isSolvedBall(const BallCells& cells)
{
    for (int column = 0; column < columnCount; ++column)
        for (int row = 1; row < rowCount; ++row)
            if (cells[cellIndex(row, column)] != cells[column])
                return false;
    return true;
}

// The table must replay the text move by move, every move applied, and end solved.
void expectConsistentPlayback(const BallCells& entered, const SolutionPlayback& playback)
{
    // Six characters a move, as in "A_TV2.", let the loop below index the text by 6 * k. The
    // states and view offsets have one entry more than there are moves, entry 0 being the ball as
    // entered.
    ASSERT_EQ(playback.solutionText.size() % 6, 0u);
    ASSERT_EQ(playback.stepCount, static_cast<int>(playback.solutionText.size() / 6));
    ASSERT_EQ(playback.stepStates.size(), static_cast<std::size_t>(playback.stepCount + 1));
    ASSERT_EQ(playback.stepViewOffsets.size(), static_cast<std::size_t>(playback.stepCount + 1));
    EXPECT_EQ(playback.stepStates[0].cells, entered);
    BallState replay;
    replay.cells = entered;
    for (int k = 0; k < playback.stepCount; ++k) {
        const BallOp op = parseOp(playback.solutionText, k);
        ASSERT_TRUE(isMove(op));
        EXPECT_EQ(playback.solutionText[6 * k + 5], '.');
        replay.performOp(op);
        EXPECT_TRUE(replay.accepted) << "move " << k;
        // Only the cells are compared: the replay keeps its last move in lastOp, while the stored
        // states have it cleared.
        EXPECT_EQ(playback.stepStates[k + 1].cells, replay.cells) << "step " << k + 1;
        // A flip prescribes one of four views, any other move gives 99. Flip 7 gives (11 - 7) % 4
        // = 0 and flip 8 gives 3.
        EXPECT_EQ(playback.stepViewOffsets[k], isFlip(op) ? (11 - op) % 4 : 99);
    }
    for (const BallState& step : playback.stepStates) {
        EXPECT_EQ(step.lastOp, A_NUL);
        EXPECT_TRUE(step.accepted);
    }
    // No move follows the last state, so it prescribes no view.
    EXPECT_EQ(playback.stepViewOffsets.back(), 99);
    EXPECT_TRUE(isSolvedBall(playback.stepStates.back().cells));
}

// A row holds the ball, its expected solution and the number of moves the walk needs. The texts
// must match exactly, so another solution of the same length fails too.
TEST(SolveConfigurationTest, FixtureSolutions)
{
    const auto rows = readFixture("solutions.tsv");
    ASSERT_EQ(rows.size(), 11u);
    int solvedCases = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        if (std::stoull(row[2]) > maxMovesInTests)
            continue;
        SCOPED_TRACE(row[0]);
        const BallCells cells = cellsOf(row[0]);
        ASSERT_TRUE(checkConfiguration(cells));
        const SolutionPlayback playback = solveConfiguration(cells);
        EXPECT_EQ(playback.solutionText, row[1]);
        expectConsistentPlayback(cells, playback);
        ++solvedCases;
    }
    // One of the 11 rows is over the limit; the count shows that no other was skipped.
    EXPECT_EQ(solvedCases, 10);
}

TEST(SolveConfigurationTest, AlreadySolved)
{
    const SolutionPlayback playback = solveConfiguration(BallState().cells);
    EXPECT_EQ(playback.solutionText, "");
    EXPECT_EQ(playback.stepCount, 0);
    ASSERT_EQ(playback.stepStates.size(), 1u);
    EXPECT_EQ(playback.stepStates[0].cells, BallState().cells);
    // Even without moves there is one state, and its one offset is 99.
    EXPECT_EQ(playback.stepViewOffsets, std::vector<int>{99});
}

TEST(SolveConfigurationTest, OneMoveAwayForEveryMove)
{
    // Flips of a solved ball leave it solved; scramble first so each move matters.
    for (BallOp op = firstMove; op <= lastMove; ++op) {
        SCOPED_TRACE(opName(op));
        BallState start;
        start.performOp(A_TL1);
        start.performOp(A_TV2);
        start.performOp(A_TL1);
        start.performOp(op);
        const SolutionPlayback playback = solveConfiguration(start.cells);
        expectConsistentPlayback(start.cells, playback);
        // Solving the same cells a second time must give the same text, so nothing may carry over
        // between calls.
        EXPECT_EQ(playback.solutionText, solveConfiguration(start.cells).solutionText);
    }
}

TEST(SolveConfigurationTest, FirstFlipPrescribesItsView)
{
    const SolutionPlayback playback = solveConfiguration(cellsOf("24653401435345120607126765712370"));
    // The offsets below mean something only if the solution starts with this flip.
    ASSERT_EQ(playback.solutionText.substr(0, 6), "A_TV2.");
    EXPECT_EQ(playback.stepViewOffsets[0], 0);
    EXPECT_EQ(playback.stepViewOffsets[1], 99);
    EXPECT_EQ(viewOffsetForMove(A_TV0), 2);
    EXPECT_EQ(viewOffsetForMove(A_TV1), 1);
    EXPECT_EQ(viewOffsetForMove(A_TV2), 0);
    EXPECT_EQ(viewOffsetForMove(A_TV3), 3);
    EXPECT_EQ(viewOffsetForMove(A_TLU), 99);
}

} // namespace
