// SPDX-License-Identifier: GPL-3.0-or-later
// Counts of one pass of the walk, made by an independent implementation (data/walk-counts.tsv).
// The moves tried pin the reference walk; the fast walk must leave the same results.
#include "solver/solver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(WalkCountsTest, OnePassMatchesTheFixture)
{
    const auto rows = readFixture("walk-counts.tsv");
    ASSERT_EQ(rows.size(), 18u);
    for (const auto& row : rows) {
        ASSERT_GE(row.size(), 5u);
        for (WalkMethod method : {WalkMethod::reference, WalkMethod::fast}) {
            SCOPED_TRACE(row[0] + " bound " + row[1] + (method == WalkMethod::fast ? " fast" : " reference"));
            std::array<BallState, Solver::stackSize> stack;
            stack[0].cells = cellsOf(row[0]);
            Solver solver(stack);
            solver.walkMethod = method;
            solver.walkTree(1, std::stoi(row[1]));
            if (method == WalkMethod::reference) {
                EXPECT_EQ(solver.movesTried, std::stoull(row[2]));
            }
            EXPECT_EQ(solver.solved, row[3] == "yes");
            EXPECT_EQ(solver.bestQuality, std::stoi(row[4]));
            EXPECT_EQ(solver.moveNames, row.size() > 5 ? row[5] : "");
        }
    }
}

} // namespace
