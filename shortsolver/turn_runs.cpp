// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/turn_runs.h"

#include <algorithm>
#include <deque>

namespace {

// Finds cheapest sequences of row turns with two breadth first searches in the constructor. The
// first goes over the classes and leaves the tree that classSequence climbs; the second goes over
// exact vectors, each paired with the last move, and leaves the links that vectorSequence follows
// back. Both ask isRefusedAfter before each step, and the lookups afterwards only read the
// results.
constexpr int lastCount = lastMove + 1; // 0 for "no move yet", then the move codes
// As the highest value of its type it also loses each comparison when the best last move is
// chosen.
constexpr std::uint8_t unreachedRun = 0xFF;

int wrapped(int amount)
{
    // In C++ the remainder keeps the sign: -1 % 8 is -1, and adding 8 makes it 7.
    return ((amount % 8) + 8) % 8;
}

TurnRuns::Amounts added(TurnRuns::Amounts amounts, const TurnRuns::Amounts& delta)
{
    for (int row = 0; row < 4; ++row)
        amounts[row] = wrapped(amounts[row] + delta[row]);
    return amounts;
}

TurnRuns::Amounts amountsOfVector(int vector)
{
    // The reverse of vectorOf, three bits per row with row 0 lowest: 8 gives {0, 1, 0, 0}.
    return {vector & 7, vector >> 3 & 7, vector >> 6 & 7, vector >> 9 & 7};
}

} // namespace

int TurnRuns::classOf(const Amounts& a)
{
    // Taking off row 0's amount removes any whole turn: {1, 1, 0, 0} and {0, 0, 7, 7} both give 0
    // + 56 + 448 = 504.
    return wrapped(a[1] - a[0]) + 8 * wrapped(a[2] - a[0]) + 64 * wrapped(a[3] - a[0]);
}

int TurnRuns::vectorOf(const Amounts& a)
{
    return wrapped(a[0]) + 8 * wrapped(a[1]) + 64 * wrapped(a[2]) + 512 * wrapped(a[3]);
}

TurnRuns::Amounts TurnRuns::amountsOfMove(BallOp turn)
{
    switch (turn) {
    case A_TLU: return {1, 1, 0, 0};
    case A_TLL: return {0, 0, 1, 1};
    case A_TRU: return {-1, -1, 0, 0};
    case A_TRL: return {0, 0, -1, -1};
    default: break;
    }
    // The row is the distance from the first code, so A_TL0 to A_TL3 and A_TR0 to A_TR3 must each
    // be consecutive. A move that is no turn gives zeros.
    Amounts amounts{};
    if (turn >= A_TL0 && turn <= A_TL3)
        amounts[turn - A_TL0] = 1;
    else if (turn >= A_TR0 && turn <= A_TR3)
        amounts[turn - A_TR0] = -1;
    return amounts;
}

TurnRuns::TurnRuns()
{
    // The class tree: breadth first, each class reached first through its parent.
    std::array<bool, classCount> seen{};
    std::array<Amounts, classCount> representative{};
    std::vector<int> order{0};
    seen[0] = true;
    std::vector<std::vector<std::uint16_t>> kids(classCount);
    // order is the queue and grows inside the loop, so it is walked by index.
    for (std::size_t next = 0; next < order.size(); ++next) {
        const int current = order[next];
        for (BallOp move : turnMoves) {
            if (isRefusedAfter(move, nodes[current].move))
                continue;
            const Amounts amounts = added(representative[current], amountsOfMove(move));
            const int child = classOf(amounts);
            if (seen[child])
                continue;
            seen[child] = true;
            // The amounts along the tree path, to which the next moves are added; the class number
            // alone does not tell row 0's amount.
            representative[child] = amounts;
            nodes[child].move = move;
            nodes[child].parent = static_cast<std::uint16_t>(current);
            nodes[child].cost = static_cast<std::uint8_t>(nodes[current].cost + 1);
            kids[current].push_back(static_cast<std::uint16_t>(child));
            order.push_back(child);
        }
    }
    for (int c = 0; c < classCount; ++c) {
        // The children of a class lie side by side in childList, from firstChild on, childCount of
        // them.
        nodes[c].firstChild = static_cast<std::uint16_t>(childList.size());
        nodes[c].childCount = static_cast<std::uint16_t>(kids[c].size());
        childList.insert(childList.end(), kids[c].begin(), kids[c].end());
    }

    // Exact vectors: breadth first over (vector, last move), since the rules look at the last move.
    exactCost.assign(vectorCount * lastCount, unreachedRun);
    exactBefore.assign(vectorCount * lastCount, 0);
    std::deque<int> queue{0};
    exactCost[0] = 0;
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        // A state is vector * lastCount + last move; state 0, no turns and no move yet, is the
        // start.
        const int vector = state / lastCount;
        const BallOp last = state % lastCount == 0 ? A_NUL : state % lastCount;
        for (BallOp move : turnMoves) {
            if (isRefusedAfter(move, last))
                continue;
            const int next = vectorOf(added(amountsOfVector(vector), amountsOfMove(move))) * lastCount + move;
            // Each move costs one, so the first visit to a state is a cheapest one and later ones
            // are skipped.
            if (exactCost[next] != unreachedRun)
                continue;
            exactCost[next] = static_cast<std::uint8_t>(exactCost[state] + 1);
            exactBefore[next] = static_cast<std::uint32_t>(state);
            queue.push_back(next);
        }
    }
    // Starts from last move 0, which only the zero vector reaches, at cost 0; its sequence is
    // therefore empty. On equal costs the lower move code stays.
    exactBestLast.assign(vectorCount, 0);
    for (int vector = 0; vector < vectorCount; ++vector)
        for (int last = 0; last < lastCount; ++last)
            if (exactCost[vector * lastCount + last] < exactCost[vector * lastCount + exactBestLast[vector]])
                exactBestLast[vector] = static_cast<std::uint8_t>(last);
}

std::vector<BallOp> TurnRuns::classSequence(int classIndex) const
{
    std::vector<BallOp> moves;
    // Climbs from the class to the root, so the moves come out last first and are reversed below.
    for (int c = classIndex; c != 0; c = nodes[c].parent)
        moves.push_back(nodes[c].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

std::vector<BallOp> TurnRuns::vectorSequence(const Amounts& amounts) const
{
    const int vector = vectorOf(amounts);
    std::vector<BallOp> moves;
    // The remainder of a state is the move that led to it, and exactBefore gives the state before
    // that move, back to state 0.
    for (int state = vector * lastCount + exactBestLast[vector]; state != 0; state = exactBefore[state])
        moves.push_back(state % lastCount);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

int TurnRuns::vectorCost(const Amounts& amounts) const
{
    const int vector = vectorOf(amounts);
    // The number of moves vectorSequence would return, without building them.
    return exactCost[vector * lastCount + exactBestLast[vector]];
}
