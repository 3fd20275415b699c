// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/reach_bound.h"

#include <algorithm>

namespace {

// Matches of row a against row b with a shifted by s columns, s = -reach to reach.
struct Shifts {
    int base;
    int within[4]; // within[d]: the most matches over |s| <= d

    Shifts(std::uint32_t a, std::uint32_t b, int reach) : base(matchedColumns(a, b))
    {
        within[0] = base;
        for (int s = 1; s <= reach; ++s)
            within[s] = std::max(
                {within[s - 1], matchedColumns(rowShifted(a, s), b), matchedColumns(rowShifted(a, -s), b)});
    }
};

// shift_k: the most pairs with the upper rows shifted by su and the lower by sl, |su| + |sl| <= k.
int mostPairsByShifts(const Shifts& upper, const Shifts& lower, int k)
{
    int best = 0;
    for (int su = 0; su <= k; ++su)
        best = std::max(best, upper.within[su] + lower.within[k - su]);
    return best;
}

// The flips of the ball, with the four row reversals shared by all axes.
struct MirroredRows {
    std::array<std::uint32_t, rowCount> reversed;

    explicit MirroredRows(const PackedBall& ball)
    {
        for (int row = 0; row < rowCount; ++row)
            reversed[row] = nibblesReversed(ball.rows[rowCount - 1 - row]);
    }

    // The same for the ball after row turn op: reversing a row turned left is turning the
    // reversed row right.
    MirroredRows turned(BallOp op) const
    {
        MirroredRows result = *this;
        const auto turn = [&](int row, bool left) {
            std::uint32_t& r = result.reversed[rowCount - 1 - row];
            r = left ? rowTurnedRight(r) : rowTurnedLeft(r);
        };
        switch (op) {
        case A_TLU:
            turn(0, true);
            turn(1, true);
            break;
        case A_TLL:
            turn(2, true);
            turn(3, true);
            break;
        case A_TRU:
            turn(0, false);
            turn(1, false);
            break;
        case A_TRL:
            turn(2, false);
            turn(3, false);
            break;
        default: turn((op - A_TL0) % rowCount, op < A_TR0); break;
        }
        return result;
    }

    // Row `row` of flipped(ball, axis).
    std::uint32_t row(const PackedBall& ball, int axis, int row) const
    {
        const std::uint32_t half = flipMask(axis);
        return (ball.rows[row] & ~half) | (std::rotl(reversed[row], 4 * ((4 + 2 * axis) % columnCount)) & half);
    }
};

// Whether shift_k of a flip of the ball reaches `needed` pairs, knowing that the flip keeps
// `pairs` in all. A pair of rows with m matches gains at most 8 - m from shifting, so a
// side that cannot make up the difference alone is only counted, not shifted, when k is 1.
bool flipReaches(const PackedBall& ball, const MirroredRows& mirrored, int axis, int k, int pairs, int needed)
{
    const std::uint32_t r0 = mirrored.row(ball, axis, 0);
    const std::uint32_t r1 = mirrored.row(ball, axis, 1);
    if (k == 1) {
        const int upper = matchedColumns(r0, r1);
        const int lower = pairs - upper;
        const int gap = needed - pairs;
        if (8 - upper >= gap && Shifts(r0, r1, 1).within[1] - upper >= gap)
            return true;
        return 8 - lower >= gap
            && Shifts(mirrored.row(ball, axis, 2), mirrored.row(ball, axis, 3), 1).within[1] - lower >= gap;
    }
    return mostPairsByShifts(Shifts(r0, r1, k), Shifts(mirrored.row(ball, axis, 2), mirrored.row(ball, axis, 3), k), k)
        >= needed;
}

// Fewest pairs that could be recorded or end the walk: the fewest p with 10 p above
// bestQuality + 1, and 16 always (it may be 168).
int pairsNeeded(int bestQuality)
{
    if (bestQuality + 1 < 0)
        return 0;
    return std::min(allPairs, (bestQuality + 1) / 10 + 1);
}

// The flipped ball itself.
PackedBall flippedBall(const PackedBall& ball, const MirroredRows& mirrored, int axis)
{
    PackedBall result;
    for (int row = 0; row < rowCount; ++row)
        result.rows[row] = mirrored.row(ball, axis, row);
    return result;
}

// Whether one move more (a block shift; a flip keeps the count) reaches `needed` columns
// after a flip of ball.
bool flipThenShiftReachesColumns(const PackedBall& ball, const MirroredRows& mirrored, int axis, int shifts, int needed)
{
    return Shifts(mirrored.row(ball, axis, 0), mirrored.row(ball, axis, 2), shifts).within[shifts] >= needed;
}

// All pairs matched: only moves 1 to 8 follow, the count of one-coloured columns changes
// only by two-row turns, and the sequences sort as for the pairs below.
bool columnsOutOfReach(const PackedBall& ball, int moves, int bestQuality)
{
    const int needed = std::min(columnCount, bestQuality + 2 - allPairsQuality);
    if (needed <= 0 || Shifts(ball.rows[0], ball.rows[2], moves).within[moves] >= needed)
        return false;
    const MirroredRows mirrored(ball);
    for (int axis = 0; axis < 4; ++axis)
        if (flipThenShiftReachesColumns(ball, mirrored, axis, moves - 1, needed))
            return false;
    if (moves == 2)
        return true;
    for (int first = 0; first < 4; ++first) {
        const PackedBall f = flippedBall(ball, mirrored, first);
        const MirroredRows flippedMirrored(f);
        for (int axis = 0; axis < 4; ++axis)
            if (axis != first && flipThenShiftReachesColumns(f, flippedMirrored, axis, 1, needed))
                return false;
    }
    for (BallOp turn = A_TLU; turn <= A_TRL; ++turn) {
        const PackedBall turned = applied(ball, turn);
        const MirroredRows turnedMirrored(turned);
        for (int axis = 0; axis < 4; ++axis)
            if (flipThenShiftReachesColumns(turned, turnedMirrored, axis, 1, needed))
                return false;
    }
    return true;
}

// Whether a flip of ball followed by one single-row turn reaches `needed` pairs. The turn
// adds at most 8, so a ball with fewer than needed - 8 pairs is passed over.
bool flipThenTurnReaches(const PackedBall& ball, const MirroredRows& mirrored, int needed)
{
    const int pairs = pairCount(ball);
    if (pairs + 8 < needed)
        return false;
    for (int axis = 0; axis < 4; ++axis)
        if (flipReaches(ball, mirrored, axis, 1, pairs, needed))
            return true;
    return false;
}

} // namespace

bool outOfReach(const PackedBall& ball, int moves, int bestQuality)
{
    if (moves < 2 || moves > 3)
        return false;
    const int pairs = pairCount(ball);
    if (pairs == allPairs)
        return columnsOutOfReach(ball, moves, bestQuality);
    const int needed = pairsNeeded(bestQuality);
    const Shifts upper(ball.rows[0], ball.rows[1], moves);
    const Shifts lower(ball.rows[2], ball.rows[3], moves);
    if (mostPairsByShifts(upper, lower, moves) >= needed)
        return false;
    const MirroredRows mirrored(ball);
    if (moves == 2)
        return !flipThenTurnReaches(ball, mirrored, needed);
    for (int axis = 0; axis < 4; ++axis)
        if (flipReaches(ball, mirrored, axis, 2, pairs, needed))
            return false;
    // A row turn or a flip, then a flip and a single-row turn. Two-row turns and flips keep
    // the pairs, single-row turns reach at most shift_1.
    if (pairs + 8 >= needed) {
        for (BallOp op = A_TLU; op <= A_TRL; ++op)
            if (flipThenTurnReaches(applied(ball, op), mirrored.turned(op), needed))
                return false;
        for (int axis = 0; axis < 4; ++axis) {
            const PackedBall f = flippedBall(ball, mirrored, axis);
            if (flipThenTurnReaches(f, MirroredRows(f), needed))
                return false;
        }
    }
    if (mostPairsByShifts(upper, lower, 1) + 8 >= needed) {
        for (BallOp op = A_TL0; op <= A_TR3; ++op)
            if (flipThenTurnReaches(applied(ball, op), mirrored.turned(op), needed))
                return false;
    }
    return true;
}
