// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fast walk against the reference walk, pass by pass, on the same start.
#include "ball_samples.h"
#include "model/notation.h"
#include "solver/solver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

using SolverStack = std::array<BallState, Solver::stackSize>;

// The solved ball after `length` random moves (refused ones skipped, so every move counts).
inline BallCells scrambledCells(std::mt19937_64& random, int length)
{
    BallState ball;
    for (int applied = 0; applied < length;) {
        ball.performOp(static_cast<BallOp>(1 + random() % 16));
        if (ball.accepted)
            ++applied;
        ball.accepted = true;
    }
    return ball.cells;
}

// Every pair matched, the upper and lower pairs' colours in random order: quality 160 to 168.
inline BallCells allPairsCells(std::mt19937_64& random)
{
    std::array<BallColor, 8> upper{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<BallColor, 8> lower = upper;
    for (int i = 7; i > 0; --i) {
        std::swap(upper[i], upper[random() % (i + 1)]);
        std::swap(lower[i], lower[random() % (i + 1)]);
    }
    BallCells cells{};
    for (int column = 0; column < columnCount; ++column) {
        cells[cellIndex(0, column)] = cells[cellIndex(1, column)] = upper[column];
        cells[cellIndex(2, column)] = cells[cellIndex(3, column)] = lower[column];
    }
    return cells;
}

// What a pass leaves that anyone may look at.
inline void expectSameResults(const Solver& fast, const Solver& reference)
{
    EXPECT_EQ(fast.moveNames, reference.moveNames);
    EXPECT_EQ(fast.moveTexts, reference.moveTexts);
    EXPECT_EQ(fast.bestQuality, reference.bestQuality);
    EXPECT_EQ(fast.solved, reference.solved);
    EXPECT_EQ(digitsOf(fast.bestState.cells), digitsOf(reference.bestState.cells));
    EXPECT_EQ(fast.bestState.lastOp, reference.bestState.lastOp);
    EXPECT_EQ(fast.bestState.accepted, reference.bestState.accepted);
    EXPECT_EQ(fast.stateStack[0].accepted, reference.stateStack[0].accepted);
}

// A fast and a reference solver over their own copies of the same start.
class SolverTwins {
public:
    explicit SolverTwins(const BallState& start)
        : fastStack_(stackWith(start)), referenceStack_(stackWith(start)), fast_(fastStack_),
          reference_(referenceStack_)
    {
        reference_.walkMethod = WalkMethod::reference;
    }

    SolverTwins(const SolverTwins&) = delete;
    SolverTwins& operator=(const SolverTwins&) = delete;

    Solver& fast() { return fast_; }
    Solver& reference() { return reference_; }

    // One pass on both, then the comparison.
    void walk(int limit)
    {
        SCOPED_TRACE("depth bound " + std::to_string(limit));
        fast_.walkTree(1, limit);
        reference_.walkTree(1, limit);
        expectSameResults(fast_, reference_);
    }

    // The passes of solve with start depth 5, compared after each, until the ball is solved,
    // the reference has tried moveBudget moves, a pass would need a depth bound above
    // maxLimit (each level costs the reference up to 16 times more), or a difference shows.
    // Returns the passes run.
    int solveInStep(std::uint64_t moveBudget, int maxLimit)
    {
        int limit = startDepth - 1;
        int previous = reference_.bestQuality;
        int passes = 0;
        while (!reference_.solved && reference_.movesTried < moveBudget && limit <= maxLimit) {
            SCOPED_TRACE("pass " + std::to_string(passes));
            fastStack_[0] = fast_.bestState;
            referenceStack_[0] = reference_.bestState;
            walk(limit);
            ++passes;
            if (testing::Test::HasFailure())
                break;
            limit = reference_.bestQuality > previous + 1 ? startDepth - 1 : limit + 1;
            previous = reference_.bestQuality;
        }
        return passes;
    }

private:
    static constexpr int startDepth = 5;

    static SolverStack stackWith(const BallState& start)
    {
        SolverStack stack;
        stack[0] = start;
        return stack;
    }

    SolverStack fastStack_;
    SolverStack referenceStack_;
    Solver fast_;
    Solver reference_;
};
