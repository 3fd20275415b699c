// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_walk.h"

#include "model/notation.h"
#include "solver/reach_bound.h"
#include "solver/solver.h"
#include "solver/transposition_table.h"

#include <algorithm>
#include <cassert>

namespace {

// Subtrees with at least this many levels below them go through the table: below
// that a lookup (a cache miss) costs more than the bounds and the walk it could save.
constexpr int tableLevels = 4;

// Bit op is set when op is refused right after lastOp.
constexpr std::uint32_t refusedMovesAfter(BallOp lastOp)
{
    std::uint32_t mask = 0;
    for (BallOp op = firstMove; op <= lastMove; ++op)
        if (isRefusedAfter(op, lastOp))
            mask |= 1u << op;
    return mask;
}

constexpr auto refusedAfterMove = [] {
    std::array<std::uint32_t, lastMove + 1> table{};
    for (BallOp op = firstMove; op <= lastMove; ++op)
        table[op] = refusedMovesAfter(op);
    return table;
}();

constexpr bool isRowTurn(BallOp op)
{
    return isMove(op) && !isFlip(op);
}
constexpr BallOp branchingOf(int quality)
{
    return quality < allPairsQuality ? lastMove : A_TV3;
}

bool isRecordable(int quality, int bestQuality)
{
    return quality > bestQuality + 1 && quality % 2 == 0;
}

} // namespace

FastWalk::FastWalk(Solver& solver, TranspositionTable* table, int limit) : solver_(solver), table_(table), limit_(limit)
{
}

void FastWalk::run()
{
    if (solver_.solved)
        return;
    BallState& start = solver_.stateStack[0];
    start.accepted = true;
    const PackedBall ball = packBall(start.cells);
    const Node root{ball, packedQuality(ball), start.lastOp, refusedMovesAfter(start.lastOp), nullptr};
    expand(root, 1);
}

// Tries the children of node, which sit in slot depth, in the plain walk's order.
void FastWalk::expand(const Node& node, int depth)
{
    if (depth > limit_) {
        expandLastLevel(node, depth);
        return;
    }
    const BallOp branching = branchingOf(node.quality);
    for (BallOp op = firstMove; op <= branching; ++op) {
        ++moves_;
        if (node.refused >> op & 1u) {
            // The slot keeps the node's position and is not accepted: only the solved test applies.
            if (node.quality == solvedQuality) {
                solver_.solved = true;
                return;
            }
            continue;
        }
        const PackedBall ball = applied(node.ball, op);
        const Node child{ball, packedQuality(ball), op, refusedAfterMove[op], &node};
        path_[depth] = op;
        if (depth <= publishDepth)
            publish();
        if (!leftOutByCommuting(node, op))
            descend(child, depth);
        if (tryChild(child.ball, child.quality, op, depth))
            return;
    }
}

// Commuting turns. Let node = P·a with a a row turn, and b < a another row turn. All
// row turns commute, so P·a·b and P·b·a are the same position at the same depth. The
// walk has finished P·b before P·a, and if b was accepted at P, within P's branching,
// a is accepted after b and within the branching of P·b, then P·b·a was a slot of that
// subtree with the same number of levels below it; its whole subtree is dead now. The
// subtree of P·a·b differs from it only by its first moves, which are filtered by b
// instead of a: the children by moves x refused after a but not after b are the only
// part it does not share, and the slot P·a·b itself is dead. It does not matter
// whether P·b was walked or left out by a bound, the table or this rule: in every case
// its subtree is dead.
//
// Those children are dead too. Call a node Z (position X, last move y, depth t) covered
// when an earlier finished node Z' of position X, last move a row turn, depth t or less,
// accepts every move that Z accepts: each slot below Z then repeats a slot below Z' with
// as many levels, and Z' itself repeats Z and its flips. If Z' accepts only some of them,
// the rest of Z is covered when each child Z·c by a move c that Z' refuses is covered in
// turn. Every position below P·a·b by row turns is P with its rows shifted, and a shift
// matches all pairs of rows 0 and 1 exactly when its difference lies in a set that is
// empty or a coset of a subgroup of the eight shifts (rows 2 and 3 alike); nothing else
// about P decides branching, acceptance or positions. A search over both sets (16 x 16),
// every last move at P and every a, b, x finds each such x covered within two levels below
// it by nodes at most five levels below P that precede x in the walk. That holds at every
// depth bound, so walking nothing below P·a·b changes nothing.
// The search runs as tests/commuting_rule_proof_test.cpp.
//
// Two of the conditions hold by themselves: b is within P's branching, since from 160 up
// P tries only codes 1 to 8, so a is a two-row turn and b < a <= 4; and a is accepted
// after b, since op = b is accepted after a (the caller passes only such) and the
// refusal rules are symmetric.
bool FastWalk::leftOutByCommuting(const Node& node, BallOp op) const
{
    const BallOp a = node.lastOp;
    const Node* parent = node.parent;
    if (!parent || !isRowTurn(a) || !isRowTurn(op) || op >= a)
        return false;
    const BallOp b = op;
    assert(b <= branchingOf(parent->quality));
    assert(!(refusedAfterMove[b] >> a & 1u));
    if (parent->refused >> b & 1u)
        return false;
    // A two-row turn is tried everywhere; a single-row turn only below 160.
    return !(a > A_TRL && packedQuality(applied(parent->ball, b)) >= allPairsQuality);
}

// The improvement and solved tests of an accepted slot, also after solved was set below
// it (a refused child of a slot of 168 stops the walk before that slot is recorded);
// true when the walk ends here. After this test of the slot of 168, or of the parent of
// the refused slot, bestQuality is 167 or more, so the moves the plain walk still tries
// on its way back (without descending) can record nothing: they are left out.
bool FastWalk::tryChild(const PackedBall& child, int quality, BallOp op, int depth)
{
    if (isRecordable(quality, solver_.bestQuality))
        record(child, op, depth, quality);
    if (quality == solvedQuality || solver_.solved) {
        solver_.solved = true;
        return true;
    }
    return false;
}

// Walks below an accepted slot, or leaves its subtree out when that provably changes nothing.
void FastWalk::descend(const Node& child, int depth)
{
    if (depth > limit_)
        return;
    const int levels = limit_ + 1 - depth;
    // Every slot below lies within `levels` moves of child: if none of those positions
    // can reach bestQuality + 2, nor 168, none can be recorded or stop the walk.
    if (levels >= 2 && levels <= 3 && outOfReach(child.ball, levels, solver_.bestQuality))
        return;
    // A finished subtree of the same position below the same last move, with as many
    // levels or more, held every slot that this one holds, and all of them are dead.
    const bool useTable = table_ && levels >= tableLevels;
    if (useTable && table_->covers(child.ball, child.lastOp, levels))
        return;
    expand(child, depth + 1);
    if (useTable && !solver_.solved)
        table_->store(child.ball, child.lastOp, levels);
}

// Children that are not walked below. Below 160 moves 1 to 8 keep the node's pairs and
// so its quality; a single-row turn shifts one row against its partner, and turning row 0
// left is the same shift as turning row 1 right (rows 2 and 3 alike). From 160 up flips
// keep the one-coloured columns and a two-row turn shifts the upper block by one.
void FastWalk::expandLastLevel(const Node& node, int depth)
{
    const auto& rows = node.ball.rows;
    const int quality = node.quality;
    int most = quality;
    if (quality < allPairsQuality) {
        const int upper = matchedColumns(rows[0], rows[1]);
        const int lower = matchedColumns(rows[2], rows[3]);
        const int upperShifted = std::max(matchedColumns(rowTurnedLeft(rows[0]), rows[1]),
                                          matchedColumns(rowTurnedRight(rows[0]), rows[1]));
        const int lowerShifted = std::max(matchedColumns(rowTurnedLeft(rows[2]), rows[3]),
                                          matchedColumns(rowTurnedRight(rows[2]), rows[3]));
        const int pairs = std::max(upperShifted + lower, upper + lowerShifted);
        most = std::max(most, pairs == allPairs ? solvedQuality : 10 * pairs);
    } else {
        const int columns = std::max(matchedColumns(rowTurnedLeft(rows[0]), rows[2]),
                                     matchedColumns(rowTurnedRight(rows[0]), rows[2]));
        most = std::max(most, allPairsQuality + columns);
    }
    const BallOp branching = branchingOf(quality);
    // A refused slot repeats the node: it stops the walk only when the node is solved.
    if (most <= solver_.bestQuality + 1 && most < solvedQuality && quality < solvedQuality) {
        moves_ += static_cast<std::uint64_t>(branching);
        return;
    }
    for (BallOp op = firstMove; op <= branching; ++op) {
        ++moves_;
        if (node.refused >> op & 1u) {
            if (quality == solvedQuality) {
                solver_.solved = true;
                return;
            }
            continue;
        }
        const PackedBall child = applied(node.ball, op);
        path_[depth] = op;
        if (depth <= publishDepth)
            publish();
        if (tryChild(child, packedQuality(child), op, depth))
            return;
    }
}

void FastWalk::record(const PackedBall& ball, BallOp op, int depth, int quality)
{
    solver_.bestQuality = quality;
    solver_.bestState.cells = unpackBall(ball);
    solver_.bestState.lastOp = op;
    solver_.bestState.accepted = true;
    describeMoves(std::span(path_).subspan(1, depth), solver_.moveNames, solver_.moveTexts);
}

void FastWalk::publish() const
{
    if (solver_.progress)
        solver_.progress->movesTried.store(solver_.movesTried + moves_, std::memory_order_relaxed);
}
