// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"
#include "shortsolver/search_children.h"
#include "shortsolver/short_tables.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Nodes a search visits between two looks at its stop flag, clock and node budget.
inline constexpr std::uint64_t stopCheckInterval = 1024;

// One deepening search for the solved ball to a bound, the step of a proof: the first answer
// it finds is a shortest one once every smaller bound has been searched through; a bound
// searched through without an answer means no answer has that few moves. Close to the
// bound the end game decides, exactly. Further from it the pairing distances bound the rest,
// or with the flip counts the bound from both pairings together.
//
// The positions a few moves deep are shared out among threads in the order one thread
// would walk them, and of the positions that lead to an answer the earliest one wins: the
// answer is the same with any number of threads.
class ProofSearch {
public:
    // What ends a search early. Read from every thread.
    struct Budget {
        const std::atomic<bool>* stop = nullptr;
        std::function<double()> elapsed; // seconds, callable from any thread
        double timeCap = 0;
        std::uint64_t nodeCap = 0; // of all searches together; 0 for none
    };

    ProofSearch(const BallCells& cells, const ShortTables& tables, int threads);
    ~ProofSearch();
    ProofSearch(const ProofSearch&) = delete;
    ProofSearch& operator=(const ProofSearch&) = delete;

    enum class Outcome { answer, none, ended };

    // Searches the paths of at most bound moves from the start; answers of bestLength moves
    // or more do not count. report is called now and then on this thread, with the nodes
    // of all searches so far.
    Outcome searchBound(int bound, int bestLength, const Budget& budget,
                        const std::function<void(std::uint64_t nodes)>& report);

    // The bound from both pairings together (flip_count_table.h) for the searches from now
    // on; the table must outlive them.
    void useFlipCounts(const FlipCountTable& counts);

    // The answer of the last search that found one, its moves tidied.
    const std::vector<BallOp>& answer() const { return found; }
    // Positions visited by all searches so far.
    std::uint64_t nodes() const { return nodeTotal.load(); }

    // Positions this many moves deep are what the threads share.
    static constexpr int splitDepth = 3;
    static constexpr int maxDepth = 64;

    class Walker;
    struct Item;

private:
    void collectItems(const PackedRows& position, int depth, int runClass, int lastFlip, SearchEstimate estimate,
                      std::array<BallOp, splitDepth>& path);
    void walkItems(Walker& walker);
    // The children's estimates, for children depth + 1 moves deep.
    void estimate(Walker& walker, SearchChild* children, int count, SearchEstimate parent, int depth);
    bool budgetOver(const Budget& budget);

    const BallCells cells;
    const PackedRows start;
    const ShortTables& tables;
    const int threadCount;
    std::vector<std::unique_ptr<Walker>> walkers;
    const FlipCountTable* flipCounts = nullptr;

    // Of the current search.
    int bound = 0;
    int bestLength = 0;
    const Budget* budget = nullptr;
    std::vector<Item> items;
    std::atomic<std::size_t> nextItem{0};
    std::atomic<std::size_t> answerItem{0};
    std::atomic<bool> ended{false};

    std::atomic<std::uint64_t> nodeTotal{0};
    std::vector<BallOp> found;
};
