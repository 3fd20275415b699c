// SPDX-License-Identifier: GPL-3.0-or-later
// The fast walk against the reference walk on many positions, and every fixture solution
// with the fast walk alone, the heaviest included, and the solutions of the benchmark's
// random balls. Longer than the sanitized run can afford.
#include "model/configuration_check.h"
#include "reference_comparison.h"
#include "solve/solve_configuration.h"

#include <gtest/gtest.h>

#include <random>

namespace {

BallState startOf(const BallCells& cells)
{
    BallState state;
    state.cells = cells;
    return state;
}

TEST(FastWalkCompareTest, RandomValidConfigurations)
{
    std::mt19937_64 random(2026);
    for (int trial = 0; trial < 24; ++trial) {
        const BallCells cells = randomValidCells(random);
        SCOPED_TRACE(digitsOf(cells));
        SolverTwins twins(startOf(cells));
        twins.solveInStep(6'000'000, 5);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FastWalkCompareTest, ScramblesOfEveryLength)
{
    // Short scrambles are solved within the budget, every pass compared; long ones behave
    // like random configurations.
    std::mt19937_64 random(2027);
    for (int length = 1; length <= 30; ++length) {
        const BallCells cells = scrambledCells(random, length);
        SCOPED_TRACE(std::to_string(length) + " moves: " + digitsOf(cells));
        SolverTwins twins(startOf(cells));
        twins.solveInStep(5'000'000, 5);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FastWalkCompareTest, DeeperPassesWithAllPairsMatched)
{
    // Eight moves per level make depth bounds up to 7 affordable for the reference.
    std::mt19937_64 random(2028);
    for (int trial = 0; trial < 8; ++trial) {
        const BallCells cells = allPairsCells(random);
        SCOPED_TRACE(digitsOf(cells));
        SolverTwins twins(startOf(cells));
        twins.solveInStep(20'000'000, 7);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(FastWalkCompareTest, EveryFixtureSolutionWithTheFastWalk)
{
    // The last one takes the reference about 2.5e10 moves; the fast walk well under 2 s.
    const auto rows = readFixture("solutions.tsv");
    ASSERT_EQ(rows.size(), 11u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        SCOPED_TRACE(row[0]);
        const BallCells cells = cellsOf(row[0]);
        ASSERT_TRUE(checkConfiguration(cells));
        EXPECT_EQ(solveConfiguration(cells).solutionText, row[1]);
    }
}

// What a faster walk must keep: the benchmark's balls, drawn here the same way, and their
// solutions as committed. Moves tried may change with better pruning; these may not.
TEST(FastWalkCompareTest, BenchmarkBallsKeepTheirSolutions)
{
    const auto rows = readFixture("bench-solutions.tsv");
    ASSERT_EQ(rows.size(), 100u);
    std::mt19937_64 random(2026);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const BallCells cells = randomValidCells(random);
        ASSERT_EQ(digitsOf(cells), row[0]) << "the fixture no longer holds the benchmark's balls";
        EXPECT_EQ(solveConfiguration(cells).solutionText, row[1]) << row[0];
    }
}

} // namespace
