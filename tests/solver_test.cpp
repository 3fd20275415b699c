// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"
#include "solver/solver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Stack = std::array<BallState, Solver::stackSize>;

// An unsolved start for the tests that need a solver with work left.
constexpr std::string_view scrambled = "61303674405746037325216157024521";

// Only slot 0 is filled. The other slots keep lastOp at A_NUL and the cells of a solved ball,
// which is how the tests see whether a walk has written to them.
Stack stackFrom(const BallState& start)
{
    Stack stack;
    stack[0] = start;
    return stack;
}

BallState solvedWith(std::initializer_list<BallOp> ops)
{
    BallState state;
    for (BallOp op : ops)
        state.performOp(op);
    // The start must look like an entered ball, with no move before it.
    state.lastOp = A_NUL;
    return state;
}

TEST(SolverTest, ConstructionRatesSlotZero)
{
    BallState start;
    start.cells = cellsOf(scrambled);
    Stack stack = stackFrom(start);
    const Solver solver(stack);
    EXPECT_EQ(solver.bestQuality, start.quality());
    EXPECT_EQ(solver.bestState.cells, start.cells);
    EXPECT_FALSE(solver.solved);
    EXPECT_TRUE(solver.moveNames.empty());
    EXPECT_TRUE(solver.moveTexts.empty());
    // The solver works on the caller's array, not on a copy. The array must therefore outlive the
    // solver, and the tests can read the slots after a walk.
    EXPECT_EQ(solver.stateStack.data(), stack.data());
}

TEST(SolverTest, SolvedSolverWalksNothing)
{
    BallState start;
    start.cells = cellsOf(scrambled);
    Stack stack = stackFrom(start);
    Solver solver(stack);
    // Set by hand although the start is unsolved, so that only the flag can stop the walk.
    solver.solved = true;
    solver.walkTree(1, 3);
    EXPECT_EQ(solver.movesTried, 0u);
    EXPECT_EQ(stack[1].cells, BallState().cells);
}

TEST(SolverTest, DepthBoundSetsTheDeepestSlot)
{
    // The slots are the reference walk's scratch; the fast walk keeps its path elsewhere.
    BallState start;
    start.cells = cellsOf(scrambled);
    for (int limit : {0, 1, 2}) {
        SCOPED_TRACE(limit);
        Stack stack = stackFrom(start);
        Solver solver(stack);
        solver.walkMethod = WalkMethod::reference;
        solver.walkTree(1, limit);
        // Limit 0 still tries one move, in slot 1; limit 2 fills slots 1 to 3 and leaves slot 4
        // alone.
        for (int slot = 1; slot <= limit + 1; ++slot)
            EXPECT_NE(stack[slot].lastOp, A_NUL) << "slot " << slot;
        EXPECT_EQ(stack[limit + 2].lastOp, A_NUL);
    }
}

TEST(SolverTest, AllPairsMatchedTriesOnlyPairKeepingMoves)
{
    // Rows 2 and 3 two columns ahead: quality 160, no move of the first eight solves it.
    Stack stack = stackFrom(solvedWith({A_TLL, A_TLL}));
    // The counts below hold only for this rating, 8 short of the 168 of a solved ball.
    ASSERT_EQ(stack[0].quality(), 160);
    Solver solver(stack);
    solver.walkTree(1, 0);
    EXPECT_EQ(solver.movesTried, 8u);

    // Deeper: no single-row turn is ever applied below such a start.
    Stack deeper = stackFrom(solvedWith({A_TLL, A_TLL}));
    Solver deepSolver(deeper);
    deepSolver.walkTree(1, 2);
    EXPECT_TRUE(deepSolver.solved);
    // Moves numbered from A_TL0 up are the ones ruled out; six characters of moveNames make one
    // move.
    for (int i = 0; i < static_cast<int>(deepSolver.moveNames.size()) / 6; ++i)
        EXPECT_LT(parseOp(deepSolver.moveNames, i), A_TL0);
}

TEST(SolverTest, ImprovementNeedsAnEvenGainOfTwo)
{
    // From bestQuality 160, a child of 161 is never recorded, one of 162 and up is.
    BallState start = solvedWith({A_TLL, A_TLL});
    // The factor 7 shares no divisor with 8, so eight trials in a row use each of the moves 1 to 8
    // once: 1, 8, 7, 6 and so on. The start keeps changing from trial to trial.
    for (int trial = 0; trial < 40; ++trial) {
        start.performOp(static_cast<BallOp>(1 + (trial * 7) % 8));
        start.lastOp = A_NUL;
        Stack stack = stackFrom(start);
        Solver solver(stack);
        // Replaces the rating taken at construction, so every trial starts from the same
        // threshold.
        solver.bestQuality = 160;
        solver.walkTree(1, 0);
        int expected = 160;
        // The same selection redone by hand. The threshold rises with each record: after 162 is
        // taken, 163 fails and 164 is the next that counts.
        for (BallOp op = firstMove; op <= A_TV3; ++op) {
            BallState child = start;
            child.performOp(op);
            const int q = child.quality();
            if (child.accepted && q > expected + 1 && q % 2 == 0)
                expected = q;
            if (q == 168)
                break;
        }
        EXPECT_EQ(solver.bestQuality, expected);
        EXPECT_NE(solver.bestQuality % 2, 1);
    }
}

// The start already rates 168, so solve() must finish without adding a move.
TEST(SolverTest, SolvedStartRecordsNothing)
{
    Stack stack = stackFrom(BallState());
    Solver solver(stack);
    solver.solve(5, false);
    EXPECT_TRUE(solver.solved);
    EXPECT_EQ(solver.moveNames, "");
    EXPECT_EQ(solver.bestQuality, 168);
}

TEST(SolverTest, FirstSolvedPositionIsRecordedBeforeTheWalkEnds)
{
    Stack stack = stackFrom(solvedWith({A_TL2}));
    Solver solver(stack);
    // walkTree() alone, without solve(), must already leave the move recorded in both forms. Rows
    // count from 0 in the names and from 1 in the texts, so A_TR2 turns "Zeile 3".
    solver.walkTree(1, 0);
    EXPECT_TRUE(solver.solved);
    EXPECT_EQ(solver.bestQuality, 168);
    EXPECT_EQ(solver.moveNames, "A_TR2.");
    EXPECT_EQ(solver.moveTexts, "Zeile 3 nach rechts\n");
}

TEST(SolverTest, VerboseWritesMovesAndQualityPerPass)
{
    // Solved within the first pass: one block of move lines, an empty line, one quality line.
    Stack stack = stackFrom(solvedWith({A_TRU, A_TRU}));
    Solver solver(stack);
    testing::internal::CaptureStderr();
    solver.solve(5, true);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(solver.solved);
    // Built from the moves the solver recorded, so the test fixes the layout of the output and not
    // the choice of moves. A second pass would add another quality line and fail the comparison.
    std::string expected;
    for (int i = 0; i < static_cast<int>(solver.moveNames.size()) / 6; ++i)
        expected += opText(parseOp(solver.moveNames, i));
    expected += "\nQualitaet nach Durchlauf: 168\n";
    EXPECT_EQ(err, expected);
}

TEST(SolverTest, QuietSolveWritesNothing)
{
    BallState start;
    start.cells = cellsOf("40123765540123760123765401237654");
    Stack stack = stackFrom(start);
    Solver solver(stack);
    testing::internal::CaptureStderr();
    solver.solve(5, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The moves are pinned as well, so that silence can't come from a solver that did nothing.
    EXPECT_EQ(solver.moveNames, "A_TLU.A_TL0.A_TLL.A_TLL.A_TLL.");
}

TEST(SolverTest, PassWithoutImprovementDeepens)
{
    // No single move improves this start (quality 80), so with start depth 1 the first
    // pass records nothing and the second searches one move deeper.
    BallState start;
    start.cells = cellsOf("50123076512340765123407641234765");
    Stack stack = stackFrom(start);
    Solver solver(stack);
    testing::internal::CaptureStderr();
    solver.solve(1, true);
    const std::string err = testing::internal::GetCapturedStderr();
    // These 29 characters are the whole first line. That it comes first shows that a pass without
    // improvement writes neither move lines nor the empty line.
    EXPECT_EQ(err.substr(0, 29), "Qualitaet nach Durchlauf: 80\n");
    EXPECT_TRUE(solver.solved);
    // Replaying the moves from the start shows that those recorded over several passes join into
    // one path.
    BallState replay = start;
    for (int i = 0; i < static_cast<int>(solver.moveNames.size()) / 6; ++i)
        replay.performOp(parseOp(solver.moveNames, i));
    EXPECT_EQ(replay.quality(), 168);
}

} // namespace
