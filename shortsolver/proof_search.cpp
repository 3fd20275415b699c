// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/proof_search.h"

#include "shortsolver/answer_check.h"
#include "shortsolver/tidy_moves.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>
#include <optional>
#include <thread>

namespace {

constexpr std::size_t noItem = std::numeric_limits<std::size_t>::max();
constexpr std::uint64_t noEndGameClass = std::numeric_limits<std::uint64_t>::max();

} // namespace

struct ProofSearch::Item {
    PackedRows position;
    std::array<BallOp, splitDepth> path;
    std::uint8_t depth;
    std::uint16_t runClass;
    std::int8_t lastFlip;
    SearchEstimate estimate;
};

// One thread's walk through the items it takes.
class ProofSearch::Walker {
public:
    explicit Walker(ProofSearch& owner) : pairing(owner.tables.pairingDistances), search(owner) {}

    // Walks the positions below the item; stops at its first answer, or when the search
    // ends or an earlier item has an answer (aborted).
    void walk(const Item& item, std::size_t index)
    {
        itemIndex = index;
        aborted = false;
        std::copy(item.path.begin(), item.path.end(), path.begin());
        descend(item.position, item.depth, item.runClass, item.lastFlip, item.estimate);
    }

    void flushNodes()
    {
        search.nodeTotal.fetch_add(unflushed, std::memory_order_relaxed);
        unflushed = 0;
    }

    PairingCache pairing;
    std::optional<FlipEntryCache> flipEntries;
    const std::function<void(std::uint64_t)>* report = nullptr; // on the calling thread only
    std::vector<BallOp> answer;
    std::size_t answerIndex = noItem;
    bool aborted = false;
    std::exception_ptr failure;

private:
    bool descend(const PackedRows& position, int depth, int runClass, int lastFlip, SearchEstimate here,
                 std::uint64_t endGameClass = noEndGameClass);
    bool offer(int depth, const std::vector<BallOp>& finish);
    bool checkEnd();

    ProofSearch& search;
    std::array<BallOp, maxDepth> path{};
    std::size_t itemIndex = 0;
    std::uint64_t unflushed = 0;
};

// True when the walk must end: an answer, or the end of the search. endGameClass: the
// position's class in the end game, when the parent found it already.
bool ProofSearch::Walker::descend(const PackedRows& position, int depth, int runClass, int lastFlip,
                                  SearchEstimate here, std::uint64_t endGameClass)
{
    if (++unflushed == stopCheckInterval && checkEnd()) {
        aborted = true;
        return true;
    }
    if (position.solved())
        return offer(depth, {});
    const int limit = search.bound;
    // Close to the bound the end game decides: an exact finish, or none in time.
    const EndGameTable& table = search.tables.endGame;
    if (limit - depth <= table.depth()) {
        const int rest = endGameClass != noEndGameClass ? table.distanceOfClass(endGameClass)
                                                        : table.distance(position);
        // Both bounds are exact or below it; a bound above it would cut off shortest answers.
        assert(rest < 0 || here.both <= rest);
        if (rest < 0 || depth + rest > limit)
            return false;
        return offer(depth, table.finish(position, depth > 0 ? path[depth - 1] : A_NUL));
    }
    if (depth + 1 >= maxDepth)
        return false;
    std::array<SearchChild, maxSearchChildren> children;
    int count = searchChildren(search.tables.runs, position, runClass, lastFlip, children.data(),
                               movesCutOff(here, limit - depth, search.flipCounts != nullptr));
    search.estimate(*this, children.data(), count, here, depth);
    count = keepChildrenWithin(children.data(), count, depth, limit);
    // Children that the end game decides: their slots are fetched from memory together, not
    // one after the other.
    std::array<std::uint64_t, maxSearchChildren> classes;
    classes.fill(noEndGameClass);
    if (limit - (depth + 1) <= table.depth())
        for (int i = 0; i < count; ++i)
            if (!children[i].position.solved()) {
                classes[i] = turnedClass(children[i].position);
                table.prefetch(classes[i]);
            }
    for (int i = 0; i < count; ++i) {
        const SearchChild& child = children[i];
        path[depth] = child.move;
        if (descend(child.position, depth + 1, child.runClass, child.flip, child.estimate, classes[i]))
            return true;
    }
    return false;
}

// True when the path, finished by finish, is an answer: it then ends the walk.
bool ProofSearch::Walker::offer(int depth, const std::vector<BallOp>& finish)
{
    std::vector<BallOp> moves(path.begin(), path.begin() + depth);
    moves.insert(moves.end(), finish.begin(), finish.end());
    moves = tidyMoves(moves, search.tables.runs);
    if (static_cast<int>(moves.size()) >= search.bestLength || !replaysToSolved(search.cells, moves))
        return false;
    answer = std::move(moves);
    answerIndex = itemIndex;
    std::size_t earliest = search.answerItem.load();
    while (itemIndex < earliest && !search.answerItem.compare_exchange_weak(earliest, itemIndex)) {}
    return true;
}

bool ProofSearch::Walker::checkEnd()
{
    flushNodes();
    if (!search.ended.load(std::memory_order_relaxed) && search.budgetOver(*search.budget))
        search.ended = true;
    if (report)
        (*report)(search.nodeTotal.load(std::memory_order_relaxed));
    return search.ended.load(std::memory_order_relaxed)
        || search.answerItem.load(std::memory_order_relaxed) < itemIndex;
}

ProofSearch::ProofSearch(const BallCells& ball, const ShortTables& loaded, int threads)
    : cells(ball), start(packRows(ball)), tables(loaded), threadCount(std::max(1, threads))
{
    for (int i = 0; i < threadCount; ++i)
        walkers.push_back(std::make_unique<Walker>(*this));
}

ProofSearch::~ProofSearch() = default;

void ProofSearch::useFlipCounts(const FlipCountTable& counts)
{
    flipCounts = &counts;
    for (const std::unique_ptr<Walker>& walker : walkers)
        walker->flipEntries.emplace(counts.entries);
}

void ProofSearch::estimate(Walker& walker, SearchChild* children, int count, SearchEstimate parent, int depth)
{
    if (flipCounts)
        estimateChildren(*walker.flipEntries, *flipCounts, children, count, parent, bound - (depth + 1));
    else
        estimateChildren(walker.pairing, children, count, parent, true, -1);
}

bool ProofSearch::budgetOver(const Budget& b)
{
    if (b.stop && b.stop->load(std::memory_order_relaxed))
        return true;
    if (b.nodeCap != 0 && nodeTotal.load(std::memory_order_relaxed) >= b.nodeCap)
        return true;
    return b.elapsed && b.elapsed() >= b.timeCap;
}

// The positions splitDepth moves deep, in the order one walk would reach them; the
// positions above them are counted here.
void ProofSearch::collectItems(const PackedRows& position, int depth, int runClass, int lastFlip,
                               SearchEstimate estimate, std::array<BallOp, splitDepth>& path)
{
    if (depth == splitDepth) {
        items.push_back({position, path, static_cast<std::uint8_t>(depth), static_cast<std::uint16_t>(runClass),
                         static_cast<std::int8_t>(lastFlip), estimate});
        return;
    }
    nodeTotal.fetch_add(1, std::memory_order_relaxed);
    std::array<SearchChild, maxSearchChildren> children;
    int count = searchChildren(tables.runs, position, runClass, lastFlip, children.data());
    this->estimate(*walkers[0], children.data(), count, estimate, depth);
    count = keepChildrenWithin(children.data(), count, depth, bound);
    for (int i = 0; i < count; ++i) {
        path[depth] = children[i].move;
        collectItems(children[i].position, depth + 1, children[i].runClass, children[i].flip, children[i].estimate,
                     path);
    }
}

void ProofSearch::walkItems(Walker& walker)
{
    try {
        for (;;) {
            const std::size_t i = nextItem.fetch_add(1);
            if (i >= items.size() || i > answerItem.load() || ended.load())
                break;
            walker.walk(items[i], i);
        }
    } catch (...) { // memory ran out: the search ends, and the caller hears of it
        walker.failure = std::current_exception();
        ended = true;
    }
    walker.flushNodes();
}

ProofSearch::Outcome ProofSearch::searchBound(int searchBound, int best, const Budget& searchBudget,
                                              const std::function<void(std::uint64_t nodes)>& report)
{
    bound = searchBound;
    bestLength = best;
    budget = &searchBudget;
    items.clear();
    nextItem = 0;
    answerItem = noItem;
    ended = false;
    for (const std::unique_ptr<Walker>& walker : walkers) {
        walker->answerIndex = noItem;
        walker->failure = nullptr;
        walker->report = nullptr;
    }
    walkers[0]->report = &report;

    SearchChild root{start, A_NUL, 0, -1, {}};
    estimate(*walkers[0], &root, 1, {}, -1);
    if (bound - splitDepth <= tables.endGame.depth()) {
        // Searched in no time: one walk from the start.
        items.push_back({start, {}, 0, 0, -1, root.estimate});
    } else {
        std::array<BallOp, splitDepth> path{};
        collectItems(start, 0, 0, -1, root.estimate, path);
    }

    // Every thread checks the stop and the time itself.
    const std::size_t helpers = items.empty() ? 0 : std::min(walkers.size(), items.size()) - 1;
    {
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w <= helpers; ++w)
            threads.emplace_back([this, w] { walkItems(*walkers[w]); });
        walkItems(*walkers[0]);
    }
    for (const std::unique_ptr<Walker>& walker : walkers)
        if (walker->failure)
            std::rethrow_exception(walker->failure);

    const Walker* first = nullptr;
    for (const std::unique_ptr<Walker>& walker : walkers)
        if (walker->answerIndex != noItem && (!first || walker->answerIndex < first->answerIndex))
            first = walker.get();
    if (first) {
        found = first->answer;
        return Outcome::answer;
    }
    return ended ? Outcome::ended : Outcome::none;
}
