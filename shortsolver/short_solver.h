// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "shortsolver/flip_count_table.h"
#include "shortsolver/short_tables.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// What a running short search reports through its callback, on the thread that runs it.
struct ShortSolveProgress {
    int bestLength = -1; // moves of the best answer so far; -1 before the first
    int searchBound = 0; // the length the search is looking at now
    int lowerBound = 0;  // no answer has fewer moves
    double seconds = 0;  // since the search began
    std::uint64_t nodes = 0;
};

struct ShortSolveOptions {
    // Time for the search after the first answer; it ends earlier once the answer is proven.
    double seconds = 1;
    // Positions to visit at most (0: no limit), for runs that repeat exactly.
    std::uint64_t nodeLimit = 0;
    // Spend most of the time on proving that the answer is shortest (and on raising the
    // lower bound) rather than on finding shorter answers quickly.
    bool aimForProof = false;
    // With proof as the aim: spend a share of the time on finding shorter answers first.
    // Off, the proof search has to find the shortest answer itself (for tests).
    bool improveBeforeProof = true;
    // Threads of the proof search, 0 for one per processor core. The answer and whether it
    // is proven do not depend on it, unless the budget ends the search.
    int threads = 1;
    // Count the time as processor time of this process instead of wall-clock time; while
    // the proof search runs on several threads, shared out over them.
    bool processorTime = false;
    // The proof's flip counts (see loadFlipCounts), asked for once, when the proof reaches
    // flipCountsFromBound: below it a bound is searched through in a fraction of a second
    // with the pairings' own bound, and balls that near never need the file. It may build
    // them: that time does not count against the budget. Null from it, or empty: the
    // pairings' own bound.
    std::function<const FlipCountTable*()> flipCounts;
    int flipCountsFromBound = 15;
    // Set from any thread to end the search; the best answer so far is returned.
    const std::atomic<bool>* stop = nullptr;
    // Called a few times a second and at every shorter answer.
    std::function<void(const ShortSolveProgress&)> progress;
};

struct ShortSolveResult {
    std::string solutionText; // tokens and full stops; empty for a solved ball
    int length = 0;
    bool proven = false; // no shorter solution exists
    int lowerBound = 0;  // no solution has fewer moves
    std::uint64_t nodes = 0;
    double firstAnswerSeconds = 0;
    double seconds = 0;
};

// Finds a short solution of a configuration that passed checkConfiguration. Returns a
// first answer at once and improves it while the budget lasts. Every answer replays
// through parseOp and performOp to a solved ball. Safe to run on any thread; the tables
// are only read.
ShortSolveResult solveShort(const BallCells& cells, const ShortTables& tables, const ShortSolveOptions& options = {});
