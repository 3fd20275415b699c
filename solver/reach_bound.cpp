#include "solver/reach_bound.h"

#include <algorithm>

namespace {

// Matches of row a against row b with a shifted by -reach to reach columns.
struct ShiftTable {
    int matched[7];
    int reach;

    ShiftTable(std::uint32_t a, std::uint32_t b, int reachIn)
        : reach(reachIn)
    {
        for (int shift = -reach; shift <= reach; ++shift)
            matched[shift + 3] = matchedColumns(rowShifted(a, shift), b);
    }

    int at(int shift) const { return matched[shift + 3]; }
    int most(int within) const
    {
        int best = 0;
        for (int shift = -within; shift <= within; ++shift)
            best = std::max(best, at(shift));
        return best;
    }
};

// shift_k: the most pairs with the upper rows shifted by su and the lower by sl, |su| + |sl| <= k.
int mostPairsByShifts(const ShiftTable& upper, const ShiftTable& lower, int k)
{
    int best = 0;
    for (int su = 0; su <= k; ++su)
        best = std::max(best, upper.most(su) + lower.most(k - su));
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

    // The same as flipped(ball, axis).
    PackedBall flip(const PackedBall& ball, int axis) const
    {
        const std::uint32_t half = flipMask(axis);
        const int shift = 4 * ((4 + 2 * axis) % columnCount);
        PackedBall result;
        for (int row = 0; row < rowCount; ++row)
            result.rows[row] = (ball.rows[row] & ~half) | (std::rotl(reversed[row], shift) & half);
        return result;
    }
};

int mostPairsByShifts(const PackedBall& ball, int k)
{
    return mostPairsByShifts(ShiftTable(ball.rows[0], ball.rows[1], k), ShiftTable(ball.rows[2], ball.rows[3], k), k);
}

// Fewest pairs that could be recorded or end the walk: 16 always can (it may be 168).
int pairsNeeded(int bestQuality)
{
    for (int pairs = 0; pairs < allPairs; ++pairs)
        if (10 * pairs > bestQuality + 1)
            return pairs;
    return allPairs;
}

bool columnsOutOfReach(const PackedBall& ball, int moves, int bestQuality)
{
    if (moves != 2)
        return false;
    const MirroredRows mirrored(ball);
    const ShiftTable blocks(ball.rows[0], ball.rows[2], 2);
    int most = blocks.most(2);
    for (int axis = 0; axis < 4; ++axis) {
        const PackedBall f = mirrored.flip(ball, axis);
        most = std::max(most, ShiftTable(f.rows[0], f.rows[2], 1).most(1));
    }
    const int quality = allPairsQuality + most;
    return quality <= bestQuality + 1 && quality < solvedQuality;
}

} // namespace

bool outOfReach(const PackedBall& ball, int moves, int bestQuality)
{
    const int pairs = pairCount(ball);
    if (pairs == allPairs)
        return columnsOutOfReach(ball, moves, bestQuality);
    const int needed = pairsNeeded(bestQuality);
    const ShiftTable upper(ball.rows[0], ball.rows[1], moves);
    const ShiftTable lower(ball.rows[2], ball.rows[3], moves);
    if (mostPairsByShifts(upper, lower, moves) >= needed)
        return false;
    const MirroredRows mirrored(ball);
    if (moves == 2) {
        if (pairs + 8 < needed)
            return true;
        for (int axis = 0; axis < 4; ++axis)
            if (mostPairsByShifts(mirrored.flip(ball, axis), 1) >= needed)
                return false;
        return true;
    }
    if (moves != 3 || mostPairsByShifts(upper, lower, 1) + 8 >= needed)
        return false;
    for (int axis = 0; axis < 4; ++axis)
        if (mostPairsByShifts(mirrored.flip(ball, axis), 2) >= needed)
            return false;
    return true;
}
