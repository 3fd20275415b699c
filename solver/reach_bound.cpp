#include "solver/reach_bound.h"

#include <algorithm>

namespace {

// Matches of row a against row b with a shifted by s columns, s = -reach to reach.
struct Shifts {
    int base;
    int within[4]; // within[d]: the most matches over |s| <= d

    Shifts(std::uint32_t a, std::uint32_t b, int reach)
        : base(matchedColumns(a, b))
    {
        within[0] = base;
        for (int s = 1; s <= reach; ++s)
            within[s] = std::max({within[s - 1], matchedColumns(rowShifted(a, s), b),
                                  matchedColumns(rowShifted(a, -s), b)});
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
    const std::uint32_t r2 = mirrored.row(ball, axis, 2);
    const std::uint32_t r3 = mirrored.row(ball, axis, 3);
    if (k == 1) {
        const int upper = matchedColumns(r0, r1);
        const int lower = pairs - upper;
        const int gap = needed - pairs;
        if (8 - upper >= gap && Shifts(r0, r1, 1).within[1] - upper >= gap)
            return true;
        return 8 - lower >= gap && Shifts(r2, r3, 1).within[1] - lower >= gap;
    }
    return mostPairsByShifts(Shifts(r0, r1, k), Shifts(r2, r3, k), k) >= needed;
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
    int most = Shifts(ball.rows[0], ball.rows[2], 2).within[2];
    for (int axis = 0; axis < 4; ++axis)
        most = std::max(most, Shifts(mirrored.row(ball, axis, 0), mirrored.row(ball, axis, 2), 1).within[1]);
    const int quality = allPairsQuality + most;
    return quality <= bestQuality + 1 && quality < solvedQuality;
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
    // A flip and one single-row turn, after nothing or after a two-row turn (or, for three
    // moves, two flips and a single-row turn): at most pairs + 8.
    const bool flipThenTurnFalls = pairs + 8 < needed;
    if (moves == 2 && flipThenTurnFalls)
        return true;
    if (moves == 3 && !flipThenTurnFalls)
        return false;
    const MirroredRows mirrored(ball);
    for (int axis = 0; axis < 4; ++axis)
        if (flipReaches(ball, mirrored, axis, moves - 1, pairs, needed))
            return false;
    if (moves == 2)
        return true;
    // A single-row turn, a flip and one more single-row turn: at most 8 more than after the
    // first turn, so only first turns that leave pairs + 8 within reach are followed.
    for (BallOp op = A_TL0; op <= A_TR3; ++op) {
        const PackedBall turned = applied(ball, op);
        const int turnedPairs = pairCount(turned);
        if (turnedPairs + 8 < needed)
            continue;
        const MirroredRows turnedMirrored(turned);
        for (int axis = 0; axis < 4; ++axis)
            if (flipReaches(turned, turnedMirrored, axis, 1, turnedPairs, needed))
                return false;
    }
    return true;
}
