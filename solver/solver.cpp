// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver.h"

#include "model/notation.h"
#include "solver/fast_walk.h"
#include "solver/transposition_table.h"

#include <array>
#include <cassert>
#include <iostream>

namespace {

// The table is made at the first pass with depth bound 5 or more, once per solve: passes
// up to 4 (most of them) gain nothing from it. 2^17 entries (2.6 MB) catch about as many
// transpositions in the deepest passes as sixteen times as many, at a fraction of the
// cost of zeroing and of cache misses.
constexpr int tableLimit = 5;
constexpr int tableBits = 17;

} // namespace

Solver::Solver(std::span<BallState> stack) : stateStack(stack), bestQuality(stack[0].quality()), bestState(stack[0]) {}

Solver::~Solver() = default;

void Solver::walkTree(int depth, int limit)
{
    if (walkMethod == WalkMethod::fast && depth == 1 && limit <= maxDepthLimit && fitsPackedBall(stateStack[0].cells))
        walkFast(limit);
    else
        walkPlain(depth, limit);
}

void Solver::walkFast(int limit)
{
    if (solved || fatalStop != FatalStop::none)
        return;
    try {
        const bool useTable = limit >= tableLimit;
        if (useTable && !table_)
            table_ = std::make_unique<TranspositionTable>(tableBits);
        else if (table_ && bestQuality < tableBest_)
            table_->clear();
        FastWalk walk(*this, useTable ? table_.get() : nullptr, limit);
        walk.run();
        movesTried += walk.movesTried();
        tableBest_ = bestQuality;
    } catch (...) {
        fatalStop = FatalStop::walkFailed;
    }
}

void Solver::walkPlain(int depth, int limit)
{
    if (solved || fatalStop != FatalStop::none)
        return;
    assert(static_cast<std::size_t>(limit) + 2 <= stateStack.size());
    // Codes 1 to 8 never break a matched pair, so from 160 up only they are tried.
    const BallOp branching = stateStack[depth - 1].quality() < allPairsQuality ? lastMove : A_TV3;
    for (BallOp op = firstMove; op <= branching; ++op) {
        try {
            if (depth == 1)
                stateStack[0].accepted = true;
            BallState& slot = stateStack[depth];
            slot = stateStack[depth - 1];
            slot.performOp(op);
            ++movesTried;
            if (depth <= publishDepth)
                publishMoves();
            if (depth <= limit && slot.accepted) {
                walkPlain(depth + 1, limit);
                if (fatalStop != FatalStop::none)
                    return;
            }
            const int quality = slot.quality();
            if (slot.accepted && quality > bestQuality + 1 && quality % 2 == 0)
                recordImprovement(depth, quality);
            if (quality == solvedQuality) {
                solved = true;
                return;
            }
        } catch (...) {
            fatalStop = FatalStop::walkFailed;
            return;
        }
    }
}

void Solver::recordImprovement(int depth, int quality)
{
    bestQuality = quality;
    bestState = stateStack[depth];
    // Along the path each slot's lastOp is the move that produced it.
    std::array<BallOp, stackSize> path{};
    for (int i = 1; i <= depth; ++i)
        path[i] = stateStack[i].lastOp;
    describeMoves(std::span(path).subspan(1, depth), moveNames, moveTexts);
}

void Solver::publishMoves() const
{
    if (progress)
        progress->movesTried.store(movesTried, std::memory_order_relaxed);
}

void Solver::solve(int startDepth, bool verbose)
{
    int previous = bestQuality;
    depthLimit = startDepth - 1;
    std::string solution;
    int pass = 0;
    while (!solved && fatalStop == FatalStop::none) {
        if (depthLimit > maxDepthLimit) {
            fatalStop = FatalStop::depthTooLarge;
            break;
        }
        stateStack[0] = bestState;
        if (progress) {
            progress->pass.store(++pass, std::memory_order_relaxed);
            progress->depthLimit.store(depthLimit, std::memory_order_relaxed);
            progress->bestQuality.store(bestQuality, std::memory_order_relaxed);
        }
        walkTree(1, depthLimit);
        if (fatalStop != FatalStop::none)
            break;
        if (bestQuality > previous + 1) {
            if (verbose)
                std::cerr << moveTexts << std::endl;
            solution += moveNames;
            depthLimit = startDepth - 1;
        } else {
            ++depthLimit;
        }
        previous = bestQuality;
        if (verbose)
            std::cerr << "Qualitaet nach Durchlauf: " << bestQuality << std::endl;
    }
    publishMoves();
    moveNames = solution;
}
