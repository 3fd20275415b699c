#include "solver/reach_bound.h"

#include <algorithm>

namespace {

// Most pairs after shifting the upper rows by su and the lower rows by sl, |su| + |sl| <= reach.
int mostPairsByShifts(const PackedBall& ball, int reach)
{
    int upper[5];
    int lower[5];
    for (int shift = -reach; shift <= reach; ++shift) {
        upper[shift + 2] = matchedColumns(rowShifted(ball.rows[0], shift), ball.rows[1]);
        lower[shift + 2] = matchedColumns(rowShifted(ball.rows[2], shift), ball.rows[3]);
    }
    int most = 0;
    for (int su = -reach; su <= reach; ++su) {
        const int rest = reach - (su < 0 ? -su : su);
        for (int sl = -rest; sl <= rest; ++sl)
            most = std::max(most, upper[su + 2] + lower[sl + 2]);
    }
    return most;
}

// Most one-coloured columns after shifting the upper block by s, |s| <= reach (all pairs matched).
int mostColumnsByShifts(const PackedBall& ball, int reach)
{
    int most = 0;
    for (int shift = -reach; shift <= reach; ++shift)
        most = std::max(most, matchedColumns(rowShifted(ball.rows[0], shift), ball.rows[2]));
    return most;
}

} // namespace

int bestQualityWithinTwoMoves(const PackedBall& ball)
{
    if (pairCount(ball) == allPairs) {
        int most = mostColumnsByShifts(ball, 2);
        for (int axis = 0; axis < 4; ++axis)
            most = std::max(most, mostColumnsByShifts(flipped(ball, axis), 1));
        return allPairsQuality + most;
    }
    int most = mostPairsByShifts(ball, 2);
    for (int axis = 0; axis < 4; ++axis)
        most = std::max(most, mostPairsByShifts(flipped(ball, axis), 1));
    return most == allPairs ? solvedQuality : 10 * most;
}
