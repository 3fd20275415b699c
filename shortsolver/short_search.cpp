// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/short_search.h"

#include "model/notation.h"
#include "shortsolver/answer_check.h"
#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/proof_search.h"
#include "shortsolver/tidy_moves.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace {

constexpr double reportInterval = 0.1;
// After the first position with all pairs in columns, the first stage looks a little
// further for one that is closer to solved.
constexpr std::uint64_t extraPairNodes = 1000;
// The first stage gives up after this long (or, with a node budget, this many nodes) and
// leaves the answer of the pair-by-pair way.
constexpr double firstStageSeconds = 0.08;
constexpr std::uint64_t firstStageNodes = 100000;
// With proof as the aim, this share of the budget goes to finding shorter answers first,
// but at least a second's worth (up to a quarter), so that an answer that is not proven is
// still as short as a plain second's.
constexpr double improveShareForProof = 0.02;
constexpr double improveSecondsForProof = 1;
constexpr double largestImproveShare = 0.25;
// Looking for short answers rather than proof, the search follows the positions whose two
// pairings are both near: (polar + equatorial + guideSlack) / 2 is a guess of the moves
// left that may overshoot, and it makes the bounds of those searches.
constexpr int guideSlack = 3;

} // namespace

ShortSearch::ShortSearch(const BallCells& ball, const ShortTables& loaded, const ShortSolveOptions& given)
    : cells(ball), start(packRows(ball)), tables(loaded), options(given), pairing(loaded.pairingDistances),
      wallStart(std::chrono::steady_clock::now()), sharedProcessorStart(std::clock())
{
}

double ShortSearch::elapsed() const
{
    if (options.processorTime)
        return sharedFrom + static_cast<double>(std::clock() - sharedProcessorStart) / CLOCKS_PER_SEC / sharedBy;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

// Of the start, for a proof: also the first lower bound.
SearchEstimate ShortSearch::startEstimate()
{
    SearchChild root{start, A_NUL, 0, -1, {}};
    estimateChildren(pairing, &root, 1, {}, true, -1);
    return root.estimate;
}

// Of the start, for the search of short answers.
SearchEstimate ShortSearch::rootEstimate()
{
    SearchChild root{start, A_NUL, 0, -1, {}};
    estimateChildren(pairing, &root, 1, {}, false, guideSlack);
    return root.estimate;
}

void ShortSearch::report()
{
    lastReport = elapsed();
    if (!options.progress)
        return;
    ShortSolveProgress progress;
    progress.bestLength = best.empty() && bestLength > maxDepth ? -1 : bestLength;
    progress.searchBound = bound;
    progress.lowerBound = lowerBound;
    progress.seconds = lastReport;
    progress.nodes = nodes;
    options.progress(progress);
}

bool ShortSearch::budgetEnded()
{
    if (ended)
        return true;
    if (nodeCap != 0 && nodes >= nodeCap)
        ended = true;
    if (nodes % stopCheckInterval == 0) {
        if (options.stop && options.stop->load(std::memory_order_relaxed))
            ended = true;
        const double now = elapsed();
        if (now >= timeCap)
            ended = true;
        if (now - lastReport >= reportInterval)
            report();
    }
    return ended;
}

void ShortSearch::offer(std::vector<BallOp> moves)
{
    moves = tidyMoves(moves, tables.runs);
    if (static_cast<int>(moves.size()) >= bestLength || !replaysToSolved(cells, moves))
        return;
    best = std::move(moves);
    bestLength = static_cast<int>(best.size());
    report();
}

bool ShortSearch::descend(const PackedRows& position, int depth, int runClass, int lastFlip,
                          SearchEstimate estimateHere)
{
    const int here = estimateHere.both;
    ++nodes;
    if (budgetEnded())
        return true;
    if (goal == Goal::firstPairs) {
        if (here <= endGameDepth && depth + here < bestLength)
            offerThroughEndGame(position, depth);
        if (pairsInColumns(position)) {
            if (pairsFoundAt == 0)
                pairsFoundAt = nodes;
            offerThroughMatching(position, depth);
            return nodes >= pairsFoundAt + extraPairNodes;
        }
        if (pairsFoundAt != 0 && nodes >= pairsFoundAt + extraPairNodes)
            return true;
    } else {
        if (position.solved()) {
            offer(std::vector<BallOp>(path.begin(), path.begin() + depth));
            return false;
        }
        const bool fresh = depth + estimateHere.guide >= freshFrom;
        if (fresh && here <= endGameDepth && depth + here < bestLength)
            offerThroughEndGame(position, depth);
        if (pairsInColumns(position)) {
            if (fresh)
                offerThroughMatching(position, depth);
            if (depth == bound)
                return false;
        }
    }
    if (depth + 1 >= maxDepth)
        return false;

    // No answer through a child that cannot beat the best one.
    std::array<SearchChild, maxSearchChildren> children;
    int count = searchChildren(tables.runs, position, runClass, lastFlip, children.data());
    estimateChildren(pairing, children.data(), count, estimateHere, false, guideSlack);
    count = keepChildrenWithin(children.data(), count, depth, std::min(bound, bestLength - 1));
    for (int i = 0; i < count; ++i) {
        const SearchChild& child = children[i];
        if (depth + 1 + child.estimate.guide > std::min(bound, bestLength - 1))
            continue;
        path[depth] = child.move;
        if (descend(child.position, depth + 1, child.runClass, child.flip, child.estimate))
            return true;
    }
    return false;
}

void ShortSearch::offerThroughMatching(const PackedRows& position, int depth)
{
    if (depth + tables.matchingDistances[matchingIndex(position)] >= bestLength)
        return;
    std::vector<BallOp> moves(path.begin(), path.begin() + depth);
    for (BallOp op : finishMatching(position, tables.runs, tables.matchingDistances))
        moves.push_back(op);
    offer(std::move(moves));
}

void ShortSearch::offerThroughEndGame(const PackedRows& position, int depth)
{
    const int rest = tables.endGame.distance(position);
    if (rest < 0 || depth + rest >= bestLength)
        return;
    std::vector<BallOp> moves(path.begin(), path.begin() + depth);
    for (BallOp op : tables.endGame.finish(position, depth > 0 ? path[depth - 1] : A_NUL))
        moves.push_back(op);
    offer(std::move(moves));
}

// Polar pairs into columns by the pairing table, then the equatorial ones with moves that
// leave the polar rows paired, then the matching table: an answer in no time, if a long one.
void ShortSearch::pairByPair()
{
    PackedRows position = start;
    std::vector<BallOp> moves;
    const auto descendPairing = [&](int upper, int lower, std::array<BallOp, 8> steps) {
        for (int d = pairing.entry(position.rows[upper], position.rows[lower]); d > 0; --d) {
            for (BallOp op : steps) {
                PackedRows next = position;
                next.apply(op);
                if (pairing.entry(next.rows[upper], next.rows[lower]) == d - 1) {
                    position = next;
                    moves.push_back(op);
                    break;
                }
            }
        }
    };
    descendPairing(0, 3, {A_TL0, A_TR0, A_TL3, A_TR3, A_TV0, A_TV1, A_TV2, A_TV3});
    descendPairing(1, 2, {A_TL1, A_TR1, A_TL2, A_TR2, A_TV0, A_TV1, A_TV2, A_TV3});
    for (BallOp op : finishMatching(position, tables.runs, tables.matchingDistances))
        moves.push_back(op);
    offer(moves);
}

void ShortSearch::reachPairsInColumns()
{
    pairByPair();
    goal = Goal::firstPairs;
    ended = false;
    timeCap = options.nodeLimit == 0 ? firstStageSeconds : 1e9;
    nodeCap = options.nodeLimit == 0 ? 0 : firstStageNodes;
    for (bound = rootEstimate().both; !ended && pairsFoundAt == 0 && bound < maxDepth; ++bound)
        descend(start, 0, 0, -1, rootEstimate());
    pairsBound = bound;
}

// Deepening searches for positions with the pairs in columns, as many as time allows:
// each one offers an answer through the matching table.
void ShortSearch::collectPairs(double share)
{
    goal = Goal::pairsAtBound;
    ended = false;
    timeCap = options.seconds * share;
    nodeCap = options.nodeLimit == 0
        ? 0
        : nodes + static_cast<std::uint64_t>(static_cast<double>(options.nodeLimit) * share);
    freshFrom = 0;
    for (bound = pairsBound; !ended && bound < bestLength; ++bound) {
        descend(start, 0, 0, -1, rootEstimate());
        freshFrom = bound + 1;
    }
}

// Deepening from the lower bound: a bound searched through without an answer raises the
// lower bound; the first answer found is a shortest one.
void ShortSearch::prove()
{
    const int threads = options.threads > 0 ? options.threads
                                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    ProofSearch search(cells, tables, threads);
    const std::uint64_t nodesBefore = nodes;
    ProofSearch::Budget budget;
    budget.stop = options.stop;
    budget.elapsed = [this] { return elapsed(); };
    budget.timeCap = options.seconds;
    if (options.nodeLimit != 0)
        budget.nodeCap = options.nodeLimit > nodes ? options.nodeLimit - nodes : 1;
    const auto progress = [&](std::uint64_t proofNodes) {
        nodes = nodesBefore + proofNodes;
        if (elapsed() - lastReport >= reportInterval)
            report();
    };
    const auto shareProcessorTime = [this](int by) {
        const double now = elapsed();
        sharedFrom = now;
        sharedProcessorStart = std::clock();
        sharedBy = by;
    };
    shareProcessorTime(threads);
    bool flipCountsAsked = false;
    while (lowerBound < bestLength) {
        bound = lowerBound;
        if (!flipCountsAsked && options.flipCounts && bound >= options.flipCountsFromBound) {
            flipCountsAsked = true;
            const double before = elapsed();
            if (const FlipCountTable* counts = options.flipCounts())
                search.useFlipCounts(*counts);
            resumeAt(before);
        }
        const ProofSearch::Outcome outcome = search.searchBound(bound, bestLength, budget, progress);
        nodes = nodesBefore + search.nodes();
        if (outcome == ProofSearch::Outcome::answer) {
            // Checked by the search as offer checks it: tidied, shorter, and replayed.
            best = search.answer();
            bestLength = static_cast<int>(best.size());
            lowerBound = bestLength;
            break;
        }
        if (outcome == ProofSearch::Outcome::ended)
            break;
        ++lowerBound;
        report();
    }
    shareProcessorTime(1);
    if (lowerBound >= bestLength)
        proven = true;
}

// Time from here on counts on from seconds.
void ShortSearch::resumeAt(double seconds)
{
    wallStart = std::chrono::steady_clock::now()
        - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    sharedFrom = seconds;
    sharedProcessorStart = std::clock();
    lastReport = seconds;
}

ShortSolveResult ShortSearch::run()
{
    ShortSolveResult result;
    if (start.solved()) {
        proven = true;
        bestLength = 0;
    } else {
        lowerBound = startEstimate().both;
        reachPairsInColumns();
        result.firstAnswerSeconds = elapsed();
        if (options.seconds > 0 && !(options.stop && options.stop->load())) {
            if (!options.aimForProof)
                collectPairs(1.0);
            else if (options.improveBeforeProof)
                collectPairs(std::min(largestImproveShare,
                                      std::max(improveShareForProof, improveSecondsForProof / options.seconds)));
            if (options.aimForProof)
                prove();
        }
        if (lowerBound >= bestLength)
            proven = true;
    }
    report();
    std::string names;
    std::string texts;
    describeMoves(best, names, texts);
    result.solutionText = names;
    result.length = static_cast<int>(best.size());
    result.proven = proven;
    result.lowerBound = proven ? result.length : lowerBound;
    result.nodes = nodes;
    result.seconds = elapsed();
    return result;
}
