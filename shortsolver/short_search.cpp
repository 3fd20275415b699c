// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/short_search.h"

#include "model/notation.h"
#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/tidy_moves.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr std::uint64_t checkInterval = 1024;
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

bool replaysToSolved(const BallCells& cells, const std::vector<BallOp>& moves)
{
    BallState ball;
    ball.cells = cells;
    for (BallOp op : moves)
        ball.performOp(op);
    return ball.accepted && ball.quality() == 168;
}

} // namespace

ShortSearch::ShortSearch(const BallCells& cells, const ShortTables& tables, const ShortSolveOptions& options)
    : cells(cells)
    , start(packRows(cells))
    , tables(tables)
    , options(options)
    , pairing(tables.pairingDistances)
    , wallStart(std::chrono::steady_clock::now())
    , processorStart(std::clock())
{
}

double ShortSearch::elapsed() const
{
    if (options.processorTime)
        return static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

int ShortSearch::estimate(const PackedRows& p)
{
    return estimateAfter(p, A_NUL, 0, 0).both;
}

ShortSearch::Estimate ShortSearch::estimateAfter(const PackedRows& p, BallOp move, int polar, int equatorial)
{
    Child child{p, move, 0, -1, {}};
    estimateChildren(&child, 1, {static_cast<std::uint8_t>(polar), static_cast<std::uint8_t>(equatorial), 0});
    return child.estimate;
}

// A move that leaves the polar (or equatorial) rows alone leaves their distance too.
void ShortSearch::estimateChildren(Child* children, int count, Estimate parent)
{
    // Left uninitialized: every entry read is written first.
    std::array<std::uint64_t, PairingCache::maxBatch> keys;
    std::array<std::uint8_t, PairingCache::maxBatch> found;
    std::array<std::int8_t, 16> polarAt;
    std::array<std::int8_t, 16> equatorialAt;
    int keyCount = 0;
    for (int i = 0; i < count; ++i) {
        const BallOp move = children[i].move;
        const PackedRows& p = children[i].position;
        const bool polarStays = move == A_TL1 || move == A_TR1 || move == A_TL2 || move == A_TR2;
        const bool equatorialStays = move == A_TL0 || move == A_TR0 || move == A_TL3 || move == A_TR3;
        polarAt[i] = static_cast<std::int8_t>(polarStays ? -1 : keyCount);
        if (!polarStays)
            keys[keyCount++] = PairingCache::keyOf(p.rows[0], p.rows[3]);
        equatorialAt[i] = static_cast<std::int8_t>(equatorialStays ? -1 : keyCount);
        if (!equatorialStays)
            keys[keyCount++] = PairingCache::keyOf(p.rows[1], p.rows[2]);
    }
    pairing.distances(keys.data(), keyCount, found.data());
    for (int i = 0; i < count; ++i) {
        Estimate& e = children[i].estimate;
        e.polar = polarAt[i] < 0 ? parent.polar : found[polarAt[i]];
        e.equatorial = equatorialAt[i] < 0 ? parent.equatorial : found[equatorialAt[i]];
        e.both = std::max(e.polar, e.equatorial);
        if (e.both == 0 && goal == Goal::solved && !children[i].position.solved())
            e.both = 1;
        e.guide = goal == Goal::solved
            ? e.both
            : static_cast<std::uint8_t>(std::max<int>(e.both, (e.polar + e.equatorial + guideSlack) / 2));
    }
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
    if (nodes % checkInterval == 0) {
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

bool ShortSearch::descend(const PackedRows& position, int depth, int runClass, int lastFlip, Estimate estimateHere)
{
    const int here = estimateHere.both;
    ++nodes;
    if (goal == Goal::firstPairs) {
        if (budgetEnded())
            return true;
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
        if (budgetEnded())
            return true;
        if (position.solved()) {
            offer(std::vector<BallOp>(path.begin(), path.begin() + depth));
            return stopAtAnswer;
        }
        // Close to the bound the end game decides: an exact finish, or none in time.
        if (goal == Goal::solved && bound - depth <= endGameDepth) {
            const int rest = tables.endGame.distance(position);
            if (rest < 0 || depth + rest > bound)
                return false;
            offerThroughEndGame(position, depth);
            return stopAtAnswer && bestLength <= depth + rest;
        }
        if (goal == Goal::pairsAtBound) {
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
    }
    if (depth + 1 >= maxDepth)
        return false;

    // No answer through a child that cannot beat the best one.
    const int limit = std::min(bound, bestLength - 1);
    std::array<Child, 16> children;
    int count = 0;
    const TurnRuns::Node& node = tables.runs.node(runClass);
    const auto add = [&](BallOp move, int childClass, int flip) {
        // Field by field: a braced temporary copied whole stalls the processor here.
        Child& child = children[count++];
        child.position = position;
        child.position.apply(move);
        child.move = move;
        child.runClass = static_cast<std::uint16_t>(childClass);
        child.flip = static_cast<std::int8_t>(flip);
    };
    for (int i = 0; i < node.childCount; ++i) {
        const int childClass = tables.runs.children()[node.firstChild + i];
        add(tables.runs.node(childClass).move, childClass, -1);
    }
    for (int axis = 0; axis < 4; ++axis)
        if (runClass != 0 || axis != lastFlip)
            add(static_cast<BallOp>(A_TV0 + axis), 0, axis);
    estimateChildren(children.data(), count, estimateHere);

    // The children that can still make it, by estimate; equal estimates keep their order.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Child child = children[i];
        if (depth + 1 + child.estimate.guide > limit)
            continue;
        int at = kept++;
        while (at > 0 && children[at - 1].estimate.order() > child.estimate.order()) {
            children[at] = children[at - 1];
            --at;
        }
        children[at] = child;
    }
    count = kept;

    for (int i = 0; i < count; ++i) {
        const Child& child = children[i];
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
        for (int d = pairing.distance(position.rows[upper], position.rows[lower]); d > 0; --d) {
            for (BallOp op : steps) {
                PackedRows next = position;
                next.apply(op);
                if (pairing.distance(next.rows[upper], next.rows[lower]) == d - 1) {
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
    for (bound = estimate(start); !ended && pairsFoundAt == 0 && bound < maxDepth; ++bound)
        descend(start, 0, 0, -1, estimateAfter(start, A_NUL, 0, 0));
    pairsBound = bound;
}

// Deepening searches for positions with the pairs in columns, as many as time allows:
// each one offers an answer through the matching table.
void ShortSearch::collectPairs(double share)
{
    goal = Goal::pairsAtBound;
    stopAtAnswer = false;
    ended = false;
    timeCap = options.seconds * share;
    nodeCap = options.nodeLimit == 0 ? 0 : nodes + static_cast<std::uint64_t>(options.nodeLimit * share);
    freshFrom = 0;
    for (bound = pairsBound; !ended && bound < bestLength; ++bound) {
        descend(start, 0, 0, -1, estimateAfter(start, A_NUL, 0, 0));
        freshFrom = bound + 1;
    }
}

// Deepening from the lower bound: a bound searched through without an answer raises the
// lower bound; the first answer found is a shortest one.
void ShortSearch::prove()
{
    goal = Goal::solved;
    stopAtAnswer = true;
    ended = false;
    timeCap = options.seconds;
    nodeCap = options.nodeLimit == 0 ? 0 : std::max<std::uint64_t>(options.nodeLimit, nodes);
    while (!proven && lowerBound < bestLength) {
        bound = lowerBound;
        const int before = bestLength;
        descend(start, 0, 0, -1, estimateAfter(start, A_NUL, 0, 0));
        if (bestLength < before) {
            lowerBound = bestLength;
            proven = true;
        } else if (ended) {
            return;
        } else {
            ++lowerBound;
            report();
        }
    }
    proven = true;
}

ShortSolveResult ShortSearch::run()
{
    ShortSolveResult result;
    if (start.solved()) {
        proven = true;
        bestLength = 0;
    } else {
        lowerBound = estimate(start);
        reachPairsInColumns();
        result.firstAnswerSeconds = elapsed();
        if (options.seconds > 0 && !(options.stop && options.stop->load())) {
            collectPairs(options.aimForProof ? std::min(largestImproveShare,
                                                        std::max(improveShareForProof,
                                                                 improveSecondsForProof / options.seconds))
                                             : 1.0);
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
