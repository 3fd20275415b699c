// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"
#include "shortsolver/pairing_cache.h"
#include "shortsolver/search_children.h"
#include "shortsolver/short_solver.h"

#include <array>
#include <chrono>
#include <vector>

// One run of the short solver over one configuration.
//
// The first answer comes in two stages: a deepening search for a position whose pairs all
// stand in columns, then the matching table finishes from there. Deeper searches of the
// same kind then pass many more positions close to solved: each one that the end game
// table holds, or that has its pairs in columns, offers an answer. When proof is the aim,
// most of the time goes instead to deepening searches for the solved ball from the lower
// bound upwards, which the end game table cuts off a few moves early: each one searched
// through raises the bound by one, and the first answer they find is a shortest one.
//
// Moves are generated as runs of turns (one cheapest sequence per class, see TurnRuns)
// and flips, so no two sequences with the same effect are searched twice.
class ShortSearch {
public:
    ShortSearch(const BallCells& cells, const ShortTables& tables, const ShortSolveOptions& options);
    ShortSolveResult run();

private:
    enum class Goal { firstPairs, pairsAtBound };
    static constexpr int maxDepth = 64;

    SearchEstimate startEstimate();
    SearchEstimate rootEstimate();
    bool descend(const PackedRows& position, int depth, int runClass, int lastFlip, SearchEstimate estimateHere);
    void pairByPair();
    void reachPairsInColumns();
    void offerThroughMatching(const PackedRows& position, int depth);
    void offerThroughEndGame(const PackedRows& position, int depth);
    void collectPairs(double share);
    void prove();
    void offer(std::vector<BallOp> moves);
    bool budgetEnded();
    double elapsed() const;
    void resumeAt(double seconds);
    void report();

    const BallCells cells;
    const PackedRows start;
    const ShortTables& tables;
    const ShortSolveOptions& options;
    PairingCache pairing;

    Goal goal = Goal::firstPairs;
    int bound = 0;
    // The estimate never falls by more than one a move, so a search to the next bound passes
    // every position of the last one again: only those with depth + estimate >= freshFrom
    // are new and worth offering.
    int freshFrom = 0;
    std::array<BallOp, maxDepth> path{};

    std::vector<BallOp> best;
    int bestLength = maxDepth + 1;
    int lowerBound = 0;
    bool proven = false;

    std::uint64_t nodes = 0;
    std::uint64_t nodeCap = 0; // of the current stage
    double timeCap = 0;        // of the current stage, in seconds since the start
    bool ended = false;        // stopped, or the stage's budget is spent

    std::uint64_t pairsFoundAt = 0; // first stage: nodes when the first pairing position came
    int pairsBound = 0;             // where the first stage found the first one

    std::chrono::steady_clock::time_point wallStart;
    // While the proof search runs on several threads, processor time counts shared out
    // over them, from this point on.
    int sharedBy = 1;
    double sharedFrom = 0;
    std::clock_t sharedProcessorStart = 0;
    double lastReport = 0;
};
