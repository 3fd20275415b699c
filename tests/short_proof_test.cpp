// SPDX-License-Identifier: GPL-3.0-or-later
// Proofs of the short solver against exact lengths it had no part in finding: balls of 7 to
// 16 moves whose shortest solutions an independent exact search measured
// (data/shortest-lengths.tsv), and scrambled balls measured by a search of their own here.
// The proof search runs alone (no improving first), so it has to find each shortest answer
// itself instead of raising its bound to meet an answer found before; and its lower bound
// may never pass the true length on the way.
//
// Compiled twice: the proof with the pairings' own bound, and (flip_count_proof_test,
// GLOBULON_FLIP_COUNT_PROOF) with the flip counts' bound from the start.
#include "model/notation.h"
#include "shortsolver/end_game_table.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/packed_rows.h"
#include "shortsolver/short_solver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace {

const ShortTables& tables()
{
    static const LoadedTables loaded = loadShortTables(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded.tables;
}

// The flip counts the proofs use from the start; null for none.
const FlipCountTable* proofFlipCounts()
{
#ifdef GLOBULON_FLIP_COUNT_PROOF
    static const LoadedFlipCounts loaded = loadFlipCounts(GLOBULON_TEST_TABLE_CACHE, {});
    return &loaded.table;
#else
    return nullptr;
#endif
}

struct Ball {
    std::string digits;
    int shortest;
};

std::vector<Ball> knownBalls()
{
    std::vector<Ball> balls;
    for (const std::vector<std::string>& row : readFixture("shortest-lengths.tsv"))
        balls.push_back({row.at(0), std::stoi(row.at(1))});
    return balls;
}

bool solves(const BallCells& cells, const std::string& text)
{
    BallState ball;
    ball.cells = cells;
    for (std::size_t n = 0; n < text.size() / entryLength; ++n)
        ball.performOp(parseOp(text, static_cast<int>(n)));
    return text.size() % entryLength == 0 && ball.accepted && ball.quality() == 168;
}

struct ProofRun {
    ShortSolveResult result;
    int highestLowerBound = 0; // reported on the way
};

ProofRun prove(const BallCells& cells, int threads, bool improveFirst, const ShortTables& with = tables(),
               std::uint64_t nodeLimit = 0)
{
    ProofRun run;
    ShortSolveOptions options;
    options.nodeLimit = nodeLimit;
    if (const FlipCountTable* counts = proofFlipCounts()) {
        options.flipCounts = [counts] { return counts; };
        options.flipCountsFromBound = 0;
    }
    options.seconds = 1000;
    options.aimForProof = true;
    options.improveBeforeProof = improveFirst;
    options.threads = threads;
    options.progress = [&run](const ShortSolveProgress& progress) {
        run.highestLowerBound = std::max(run.highestLowerBound, progress.lowerBound);
    };
    run.result = solveShort(cells, with, options);
    run.highestLowerBound = std::max(run.highestLowerBound, run.result.lowerBound);
    return run;
}

void expectProven(const ProofRun& run, const BallCells& cells, int shortest)
{
    EXPECT_TRUE(solves(cells, run.result.solutionText));
    EXPECT_EQ(run.result.length, shortest);
    EXPECT_TRUE(run.result.proven);
    EXPECT_EQ(run.result.lowerBound, shortest);
    // A bound searched through wrongly shows here even when a later one finds the answer.
    EXPECT_LE(run.highestLowerBound, shortest);
}

TEST(ShortProofTest, ProofAloneFindsTheKnownShortestLengths)
{
    const std::vector<Ball> balls = knownBalls();
    ASSERT_EQ(balls.size(), 68u);
    for (const Ball& ball : balls) {
        SCOPED_TRACE(ball.digits + " in " + std::to_string(ball.shortest));
        expectProven(prove(cellsOf(ball.digits), 1, false), cellsOf(ball.digits), ball.shortest);
    }
}

// The positions a proof visits pin its cuts, as node counts pin a move generator: a change
// meant only to be faster leaves them as they are, while a cut that drops a position the
// search needs (or one weaker than before) changes them, even where another path still
// finds a shortest answer. One thread walks the positions in a fixed order, and a limit of
// positions (far above what they need) ends the search for the first answer, which decides
// where the proof stops, by its count instead of by the clock of a machine of any speed.
TEST(ShortProofTest, ProofAloneVisitsThePinnedNumberOfPositions)
{
#ifdef GLOBULON_FLIP_COUNT_PROOF
    constexpr std::uint64_t pinned = 447966;
#else
    constexpr std::uint64_t pinned = 540358;
#endif
    std::uint64_t visited = 0;
    for (const Ball& ball : knownBalls())
        if (ball.shortest >= 13)
            visited += prove(cellsOf(ball.digits), 1, false, tables(), std::uint64_t{1} << 40).result.nodes;
    EXPECT_EQ(visited, pinned);
}

#ifndef GLOBULON_FLIP_COUNT_PROOF
// An end game of another depth than the usual one (here a shallower one, cheap to build)
// decides as exactly: the search trusts the table's own depth.
TEST(ShortProofTest, AnEndGameOfAnotherDepthProvesTheSameLengths)
{
    ShortTables shallower = tables();
    shallower.endGame = buildEndGameTable(
        {endGameDepth - 1, 21, std::span(endGameLevelSizes).first(endGameDepth - 1), endGameLevelSizes.back()}, {}, 2);
    for (const Ball& ball : knownBalls()) {
        if (ball.shortest > 14)
            continue;
        SCOPED_TRACE(ball.digits + " in " + std::to_string(ball.shortest));
        expectProven(prove(cellsOf(ball.digits), 2, false, shallower), cellsOf(ball.digits), ball.shortest);
    }
}
#endif

// As the program runs it: improving first, then the proof, on every core.
TEST(ShortProofTest, ImprovingFirstProvesTheSameLengths)
{
    for (const Ball& ball : knownBalls()) {
        if (ball.shortest < 12)
            continue;
        SCOPED_TRACE(ball.digits + " in " + std::to_string(ball.shortest));
        expectProven(prove(cellsOf(ball.digits), 0, true), cellsOf(ball.digits), ball.shortest);
    }
}

// Threads share the positions a few moves deep; the earliest answer in the order of one
// thread wins, so the answer is the very same.
TEST(ShortProofTest, ThreadsGiveTheSameAnswer)
{
    for (const Ball& ball : knownBalls()) {
        if (ball.shortest < 13)
            continue;
        SCOPED_TRACE(ball.digits);
        const ShortSolveResult one = prove(cellsOf(ball.digits), 1, false).result;
        for (int threads : {2, 3}) {
            const ShortSolveResult several = prove(cellsOf(ball.digits), threads, false).result;
            EXPECT_EQ(several.solutionText, one.solutionText) << threads << " threads";
            EXPECT_EQ(several.proven, one.proven);
            EXPECT_EQ(several.lowerBound, one.lowerBound);
        }
    }
}

// An exact length that shares nothing with the search but the end game (checked entry by
// entry in short_tables_test): every position a few moves from the ball, joined with the
// end game's exact rest. Exact up to its depth plus the end game's.
int forwardDistance(const BallCells& cells, int plies)
{
    const auto key = [](const PackedRows& p) {
        return std::string(reinterpret_cast<const char*>(p.rows.data()), sizeof p.rows);
    };
    std::vector<PackedRows> level{packRows(cells)};
    std::unordered_set<std::string> seen{key(level[0])};
    int shortest = -1;
    for (int depth = 0; depth <= plies; ++depth) {
        std::vector<PackedRows> next;
        for (const PackedRows& position : level) {
            const int rest = tables().endGame.distance(position);
            if (rest >= 0 && (shortest < 0 || depth + rest < shortest))
                shortest = depth + rest;
            for (BallOp op = firstMove; op <= lastMove && depth < plies; ++op) {
                PackedRows child = position;
                child.apply(op);
                if (seen.insert(key(child)).second)
                    next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return shortest;
}

// A ball some random moves away from a solved one whose columns have shuffled colours.
BallCells scrambled(std::mt19937_64& random, int moves)
{
    std::array<BallColor, 8> colors{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(colors.begin(), colors.end(), random);
    BallState ball;
    for (int i = 0; i < cellCount; ++i)
        ball.cells[i] = colors[i % columnCount];
    for (int i = 0; i < moves; ++i)
        ball.performOp(static_cast<BallOp>(firstMove + random() % 16));
    return ball.cells;
}

TEST(ShortProofTest, MatchesAForwardSearchJoinedWithTheEndGame)
{
    constexpr int plies = 3; // exact to 11 moves
    std::mt19937_64 random(23);
    int measured = 0;
    for (int trial = 0; trial < 40 && measured < 12; ++trial) {
        const BallCells cells = scrambled(random, 9 + trial % 4);
        const int shortest = forwardDistance(cells, plies);
        if (shortest < 9) // decided by the end game at the start
            continue;
        ++measured;
        SCOPED_TRACE(digitsOf(cells) + " in " + std::to_string(shortest));
        expectProven(prove(cells, 1, false), cells, shortest);
        expectProven(prove(cells, 2, true), cells, shortest);
    }
    EXPECT_GE(measured, 8);
}

} // namespace
