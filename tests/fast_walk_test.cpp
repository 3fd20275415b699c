// SPDX-License-Identifier: GPL-3.0-or-later
// The fast walk's parts, and the fast walk against the reference walk on small searches.
#include "reference_comparison.h"
#include "solver/packed_ball.h"
#include "solver/reach_bound.h"
#include "solver/search_progress.h"
#include "solver/transposition_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

BallState startOf(const BallCells& cells, BallOp lastOp = A_NUL)
{
    BallState state;
    state.cells = cells;
    state.lastOp = lastOp;
    return state;
}

// Random cells of any nibble value, valid or not.
BallCells randomNibbleCells(std::mt19937_64& random)
{
    BallCells cells{};
    for (BallColor& cell : cells)
        cell = static_cast<BallColor>(random() % 16);
    return cells;
}

// Starts of every kind the walk meets: scrambled, nearly solved, all pairs matched, solved.
std::vector<BallCells> mixedStarts(std::mt19937_64& random, int perKind)
{
    std::vector<BallCells> starts;
    for (int i = 0; i < perKind; ++i) {
        starts.push_back(randomValidCells(random));
        starts.push_back(scrambledCells(random, 1 + i % 6));
        starts.push_back(allPairsCells(random));
    }
    starts.push_back(BallState().cells);
    return starts;
}

TEST(PackedBallTest, PackingKeepsEveryCell)
{
    std::mt19937_64 random(11);
    for (int trial = 0; trial < 200; ++trial) {
        const BallCells cells = randomNibbleCells(random);
        ASSERT_TRUE(fitsPackedBall(cells));
        EXPECT_EQ(unpackBall(packBall(cells)), cells);
    }
    BallCells outside = BallState().cells;
    for (BallColor code : {-1, 16, 99}) {
        outside[17] = code;
        EXPECT_FALSE(fitsPackedBall(outside)) << code;
    }
}

TEST(PackedBallTest, MovesAndQualityAgreeWithTheModel)
{
    std::mt19937_64 random(12);
    std::vector<BallCells> starts = mixedStarts(random, 30);
    for (int i = 0; i < 30; ++i)
        starts.push_back(randomNibbleCells(random));
    for (const BallCells& cells : starts) {
        SCOPED_TRACE(digitsOf(cells));
        const BallState start = startOf(cells);
        EXPECT_EQ(packedQuality(packBall(cells)), start.quality());
        for (BallOp op = firstMove; op <= lastMove; ++op) {
            BallState moved = start;
            moved.performOp(op);
            const PackedBall packed = applied(packBall(cells), op);
            EXPECT_EQ(unpackBall(packed), moved.cells) << opName(op);
            EXPECT_EQ(packedQuality(packed), moved.quality()) << opName(op);
        }
    }
}

// Every position within `moves` moves, along the walk's branching (from 160 up only codes 1 to 8).
void forEachReachable(const PackedBall& ball, int moves, const std::function<void(const PackedBall&)>& visit)
{
    visit(ball);
    if (moves == 0)
        return;
    const BallOp branching = packedQuality(ball) < 160 ? lastMove : A_TV3;
    for (BallOp op = firstMove; op <= branching; ++op)
        forEachReachable(applied(ball, op), moves - 1, visit);
}

TEST(ReachBoundTest, NeverRulesOutWhatTheWalkCouldRecord)
{
    std::mt19937_64 random(13);
    const std::vector<BallCells> starts = mixedStarts(random, 25);
    for (const BallCells& cells : starts) {
        const PackedBall ball = packBall(cells);
        for (int moves : {2, 3}) {
            SCOPED_TRACE(digitsOf(cells) + " within " + std::to_string(moves));
            int most = 0;
            bool allPairsReachable = false;
            forEachReachable(ball, moves, [&](const PackedBall& position) {
                most = std::max(most, packedQuality(position));
                allPairsReachable = allPairsReachable || pairCount(position) == 16;
            });
            for (int best = most - 12; best <= most + 2; ++best) {
                SCOPED_TRACE(best);
                const bool dead = most <= best + 1 && most < 168;
                if (outOfReach(ball, moves, best)) {
                    EXPECT_TRUE(dead);
                }
                // The bound is exact, unless all pairs come within reach from fewer.
                if (pairCount(ball) == 16 || !allPairsReachable) {
                    EXPECT_EQ(outOfReach(ball, moves, best), dead);
                }
            }
        }
    }
}

// One slot: every key falls into it, so only the comparison of the key tells entries apart.
TEST(TranspositionTableTest, CoversOnlyTheSamePositionAndLastMoveWithEnoughLevels)
{
    std::mt19937_64 random(14);
    TranspositionTable table(0);
    const PackedBall ball = packBall(randomValidCells(random));
    PackedBall oneCellOff = ball;
    oneCellOff.rows[3] ^= 1u;
    EXPECT_FALSE(table.covers(ball, A_TL0, 1));
    table.store(ball, A_TL0, 4);
    EXPECT_TRUE(table.covers(ball, A_TL0, 4));
    EXPECT_TRUE(table.covers(ball, A_TL0, 3));
    EXPECT_FALSE(table.covers(ball, A_TL0, 5));
    EXPECT_FALSE(table.covers(ball, A_TR0, 3));
    EXPECT_FALSE(table.covers(oneCellOff, A_TL0, 3));
    // A newer entry replaces the older one.
    table.store(oneCellOff, A_TR0, 2);
    EXPECT_TRUE(table.covers(oneCellOff, A_TR0, 2));
    EXPECT_FALSE(table.covers(ball, A_TL0, 1));
    table.clear();
    EXPECT_FALSE(table.covers(oneCellOff, A_TR0, 1));
}

TEST(FastWalkTest, RefusedMovesAtTheRoot)
{
    std::mt19937_64 random(21);
    const BallCells cells = randomValidCells(random);
    for (BallOp lastOp : {A_NUL, 0,     18,    99,    -3,    A_TLU, A_TLL, A_TRU, A_TRL, A_TV0, A_TV1,
                          A_TV2, A_TV3, A_TL0, A_TL1, A_TL2, A_TL3, A_TR0, A_TR1, A_TR2, A_TR3}) {
        SCOPED_TRACE("lastOp " + std::to_string(lastOp));
        SolverTwins twins(startOf(cells, lastOp));
        for (int limit = 0; limit <= 4 && !testing::Test::HasFailure(); ++limit)
            twins.walk(limit);
    }
}

TEST(FastWalkTest, PositionsWithAllPairsMatched)
{
    // Only codes 1 to 8 are tried there; the quality counts one-coloured columns.
    std::mt19937_64 random(22);
    for (int trial = 0; trial < 16; ++trial) {
        const BallCells cells = allPairsCells(random);
        SCOPED_TRACE(digitsOf(cells));
        SolverTwins twins(startOf(cells, trial % 3 == 0 ? static_cast<BallOp>(1 + random() % 8) : A_NUL));
        twins.solveInStep(3'000'000, 6);
        if (testing::Test::HasFailure())
            break;
    }
}

TEST(FastWalkTest, SolvedBalls)
{
    BallCells permuted{};
    BallCells unentered{};
    const std::array<BallColor, 8> order{3, 7, 1, 0, 6, 2, 5, 4};
    for (int cell = 0; cell < cellCount; ++cell) {
        permuted[cell] = order[cell % 8];
        unentered[cell] = notEntered;
    }
    for (const BallCells& cells : {BallState().cells, permuted, unentered}) {
        for (BallOp lastOp : {A_NUL, A_TLU, A_TLL, A_TV2, A_TR3}) {
            SCOPED_TRACE(digitsOf(cells) + " lastOp " + std::to_string(lastOp));
            for (int limit = 0; limit <= 5; ++limit) {
                SolverTwins twins(startOf(cells, lastOp));
                twins.walk(limit);
            }
            SolverTwins twins(startOf(cells, lastOp));
            twins.solveInStep(3'000'000, 6);
        }
    }
}

TEST(FastWalkTest, ScramblesOfShortLengths)
{
    std::mt19937_64 random(23);
    for (int length = 1; length <= 10; ++length) {
        for (int trial = 0; trial < 3; ++trial) {
            const BallCells cells = scrambledCells(random, length);
            SCOPED_TRACE(std::to_string(length) + " moves: " + digitsOf(cells));
            SolverTwins twins(startOf(cells));
            twins.solveInStep(2'000'000, 5);
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(FastWalkTest, FirstPassesOfRandomConfigurations)
{
    std::mt19937_64 random(24);
    for (int trial = 0; trial < 5; ++trial) {
        const BallCells cells = randomValidCells(random);
        SCOPED_TRACE(digitsOf(cells));
        SolverTwins twins(startOf(cells));
        twins.solveInStep(3'000'000, 4);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FastWalkTest, CellsOfAnyCodeFromZeroTo15)
{
    // Callers other than the solve procedure may hand over any cells; the rules hold for all.
    std::mt19937_64 random(28);
    for (int trial = 0; trial < 4; ++trial) {
        const BallCells cells = randomNibbleCells(random);
        SCOPED_TRACE(digitsOf(cells));
        SolverTwins twins(startOf(cells));
        twins.solveInStep(3'000'000, 5);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FastWalkTest, CommutingTurnsBelowAllPairs)
{
    // P·a·b with a, b single-row turns and P·b all pairs: P·b tries only codes 1 to 8, so
    // P·b·a was never a slot and P·a·b must be walked whole. Here P·b has an odd quality
    // (161, 165), never recorded, and P·a·b·a keeps 14 pairs because the lower rows repeat
    // every two columns in six places: the first 140 lies below A_TL2 A_TL1 A_TL2, the same
    // position below A_TL2 A_TL2 A_TL1 comes later.
    struct Case {
        const char* digits;
        int limit;
        const char* record; // P is the start or below A_TLU
    };
    for (const Case& c : {Case{"11001100100110010212121202121212", 2, "A_TL2.A_TL1.A_TL2."},
                          Case{"10011010001101010101011101010111", 3, "A_TLU.A_TL2.A_TL1.A_TL2."}}) {
        SCOPED_TRACE(c.digits);
        SolverTwins twins(startOf(cellsOf(c.digits)));
        twins.walk(c.limit);
        EXPECT_EQ(twins.reference().moveNames, c.record);
        EXPECT_EQ(twins.reference().bestQuality, 140);
    }
}

TEST(FastWalkTest, CallerChangesBestQualityBetweenPasses)
{
    // Subtrees the table remembers are dead only while bestQuality has not fallen. Depth
    // bound 6 uses the table; all pairs matched keep the reference at eight moves a level.
    std::mt19937_64 random(25);
    struct Case {
        BallCells cells;
        int limit;
    };
    for (const Case& c : {Case{randomValidCells(random), 4}, Case{allPairsCells(random), 6}}) {
        SCOPED_TRACE(digitsOf(c.cells));
        SolverTwins twins(startOf(c.cells));
        twins.walk(c.limit);
        const int rootQuality = startOf(c.cells).quality();
        for (int best : {rootQuality, rootQuality + 2, 150, 160, 164, rootQuality}) {
            SCOPED_TRACE("bestQuality set to " + std::to_string(best));
            twins.fast().bestQuality = best;
            twins.reference().bestQuality = best;
            twins.walk(c.limit);
        }
    }
}

TEST(FastWalkTest, CasesLeftToTheReferenceWalk)
{
    std::mt19937_64 random(26);
    BallCells outside = randomValidCells(random);
    outside[5] = 21;
    SolverTwins twins(startOf(outside));
    twins.walk(3);

    // A walk from a deeper slot reads the path above it from the stack.
    const BallState start = startOf(randomValidCells(random));
    SolverStack fastStack;
    SolverStack referenceStack;
    for (SolverStack* stack : {&fastStack, &referenceStack}) {
        (*stack)[0] = start;
        (*stack)[1] = start;
        (*stack)[1].performOp(A_TL2);
    }
    Solver fast(fastStack);
    Solver reference(referenceStack);
    reference.walkMethod = WalkMethod::reference;
    fast.walkTree(2, 3);
    reference.walkTree(2, 3);
    expectSameResults(fast, reference);
    EXPECT_EQ(fast.movesTried, reference.movesTried);
}

TEST(FastWalkTest, WholeSolvesAndProgress)
{
    std::mt19937_64 random(27);
    for (int trial = 0; trial < 4; ++trial) {
        const BallCells cells = scrambledCells(random, 4 + trial);
        SCOPED_TRACE(digitsOf(cells));
        SolverStack fastStack;
        SolverStack referenceStack;
        fastStack[0] = referenceStack[0] = startOf(cells);
        Solver fast(fastStack);
        Solver reference(referenceStack);
        reference.walkMethod = WalkMethod::reference;
        SearchProgress progress;
        fast.progress = &progress;
        fast.solve(5, false);
        reference.solve(5, false);
        expectSameResults(fast, reference);
        EXPECT_EQ(progress.movesTried.load(), fast.movesTried);
        EXPECT_GE(progress.pass.load(), 1);
        EXPECT_LE(fast.movesTried, reference.movesTried);
    }
}

} // namespace
