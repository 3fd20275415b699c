#include "solver/fast_walk.h"

#include "model/notation.h"
#include "solver/reach_bound.h"
#include "solver/solver.h"
#include "solver/transposition_table.h"

#include <algorithm>

namespace {

// Levels at which the walk tells the observer how far it got.
constexpr int publishDepth = 3;
// Subtrees with at least this many levels below them go through the table: below
// that a lookup costs more than the walk it could save.
constexpr int tableLevels = 3;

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

bool isRecordable(int quality, int bestQuality) { return quality > bestQuality + 1 && quality % 2 == 0; }

} // namespace

FastWalk::FastWalk(Solver& solver, TranspositionTable* table, int limit)
    : solver_(solver)
    , table_(table)
    , limit_(limit)
{
}

void FastWalk::run()
{
    if (solver_.solved)
        return;
    BallState& root = solver_.stateStack[0];
    root.accepted = true;
    const PackedBall ball = packBall(root.cells);
    expand(ball, packedQuality(ball), refusedMovesAfter(root.lastOp), 1);
}

// Tries the children of node, which sit in slot depth, in the plain walk's order.
void FastWalk::expand(const PackedBall& node, int quality, std::uint32_t refused, int depth)
{
    if (depth > limit_) {
        expandLastLevel(node, quality, refused, depth);
        return;
    }
    const BallOp branching = quality < allPairsQuality ? lastMove : A_TV3;
    for (BallOp op = firstMove; op <= branching; ++op) {
        ++moves_;
        if (refused >> op & 1u) {
            // The slot keeps the node's position and is not accepted: only the solved test applies.
            if (quality == solvedQuality) {
                solver_.solved = true;
                return;
            }
            continue;
        }
        const PackedBall child = applied(node, op);
        path_[depth] = op;
        if (depth <= publishDepth)
            publish();
        const int childQuality = packedQuality(child);
        descend(child, childQuality, op, depth);
        if (tryChild(child, childQuality, op, depth))
            return;
    }
}

// The improvement and solved tests of an accepted slot; true when the walk ends here.
// Once solved is set, bestQuality is 167 or more (the slot of 168 was recorded, or its
// parent is recorded right after this level returns), so no later slot can be recorded
// and the plain walk's remaining moves change nothing.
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
void FastWalk::descend(const PackedBall& child, int quality, BallOp op, int depth)
{
    if (depth > limit_)
        return;
    const int levels = limit_ + 1 - depth;
    // Every slot below lies within two moves of child: if none of those positions can
    // reach bestQuality + 2, nor 168, none can be recorded or stop the walk.
    if (levels == 2) {
        const int reachable = bestQualityWithinTwoMoves(child);
        if (reachable <= solver_.bestQuality + 1 && reachable < solvedQuality)
            return;
    }
    // A finished subtree of the same position below the same last move, with as many
    // levels or more, held every slot that this one holds. Each accepted slot of it with
    // an even quality was recorded or was at most bestQuality + 1 when tested, none was
    // 168 (the walk would have ended), and bestQuality has not fallen since: so no slot
    // here can be recorded or stop the walk. Subtrees left out inside it, by this rule or
    // the bound above, were certain of the same, so the argument carries through them.
    const bool useTable = table_ && levels >= tableLevels;
    if (useTable && table_->covers(child, op, levels))
        return;
    expand(child, quality, refusedAfterMove[op], depth + 1);
    if (useTable && !solver_.solved)
        table_->store(child, op, levels);
}

// Children that are not walked below. Below 160 moves 1 to 8 keep the node's pairs and
// so its quality; a single-row turn shifts one row against its partner, and turning row 0
// left is the same shift as turning row 1 right (rows 2 and 3 alike). From 160 up flips
// keep the one-coloured columns and a two-row turn shifts the upper block by one.
void FastWalk::expandLastLevel(const PackedBall& node, int quality, std::uint32_t refused, int depth)
{
    const auto& rows = node.rows;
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
    const BallOp branching = quality < allPairsQuality ? lastMove : A_TV3;
    // A refused slot repeats the node: it stops the walk only when the node is solved.
    if (most <= solver_.bestQuality + 1 && most < solvedQuality && quality < solvedQuality) {
        moves_ += static_cast<std::uint64_t>(branching);
        return;
    }
    for (BallOp op = firstMove; op <= branching; ++op) {
        ++moves_;
        if (refused >> op & 1u) {
            if (quality == solvedQuality) {
                solver_.solved = true;
                return;
            }
            continue;
        }
        const PackedBall child = applied(node, op);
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
    solver_.moveTexts = opText(path_[1]);
    solver_.moveNames = opName(path_[1]) + ".";
    for (int i = 2; i <= depth; ++i) {
        solver_.moveTexts += opText(path_[i]);
        solver_.moveNames += opName(path_[i]);
        solver_.moveNames += '.';
    }
}

void FastWalk::publish() const
{
    if (solver_.progress)
        solver_.progress->movesTried.store(solver_.movesTried + moves_, std::memory_order_relaxed);
}
