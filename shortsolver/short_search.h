// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"
#include "shortsolver/pairing_cache.h"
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
    enum class Goal { firstPairs, pairsAtBound, solved };
    static constexpr int maxDepth = 64;

    // Distances of the polar and of the equatorial pairing, the bound from both, and the
    // bound the search goes by (the same when proof is the aim).
    struct Estimate {
        std::uint8_t polar = 0;
        std::uint8_t equatorial = 0;
        std::uint8_t both = 0;
        std::uint8_t guide = 0;

        // Children are tried by guide, then by the sum of both distances.
        int order() const { return guide * 32 + polar + equatorial; }
    };

    struct Child {
        PackedRows position;
        BallOp move;
        std::uint16_t runClass;
        std::int8_t flip;
        Estimate estimate;
    };

    int estimate(const PackedRows& position);
    Estimate estimateAfter(const PackedRows& position, BallOp move, int polar, int equatorial);
    void estimateChildren(Child* children, int count, Estimate parent);
    bool descend(const PackedRows& position, int depth, int runClass, int lastFlip, Estimate estimateHere);
    void pairByPair();
    void reachPairsInColumns();
    void offerThroughMatching(const PackedRows& position, int depth);
    void offerThroughEndGame(const PackedRows& position, int depth);
    void collectPairs(double share);
    void prove();
    void offer(std::vector<BallOp> moves);
    bool budgetEnded();
    double elapsed() const;
    void report();

    const BallCells cells;
    const PackedRows start;
    const ShortTables& tables;
    const ShortSolveOptions& options;
    PairingCache pairing;

    Goal goal = Goal::solved;
    bool stopAtAnswer = false;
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
    std::uint64_t nodeCap = 0;       // of the current stage
    double timeCap = 0;              // of the current stage, in seconds since the start
    bool ended = false;              // stopped, or the stage's budget is spent

    std::uint64_t pairsFoundAt = 0;  // first stage: nodes when the first pairing position came
    int pairsBound = 0;              // where the first stage found the first one

    std::chrono::steady_clock::time_point wallStart;
    std::clock_t processorStart = 0;
    double lastReport = 0;
};
