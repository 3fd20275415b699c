#include "solve/solution_playback.h"

int viewOffsetForMove(BallOp op)
{
    return isFlip(op) ? (11 - op) % 4 : noViewOffset;
}
