// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/visible_columns.h"

#include "model/ball_state.h"

namespace {

constexpr int flipHalfWidth = 4;

} // namespace

int modelColumnShown(int visibleColumn, int viewOffset)
{
    // Visible column 0 under view 4 gives -4, which the added 8 turns into model column 4.
    return ((visibleColumn - viewOffset) % columnCount + columnCount) % columnCount;
}

VisibleColumns turnedVisibleColumns(BallOp move, int viewOffset)
{
    if (!isFlip(move))
        return 0;
    // Axis k turns model columns (4 + k) to (7 + k).
    const int firstTurned = flipHalfWidth + (move - A_TV0);
    VisibleColumns turned = 0;
    // Measures the distance from firstTurned around the ball, so a half that wraps past column 7
    // works. With firstTurned 7 and view 3, columns 5, 6, 7, 0 give 6, 7, 0, 1: bits 2 and 3.
    for (int visible = 0; visible < visibleColumnCount; ++visible)
        if ((modelColumnShown(visible, viewOffset) - firstTurned + columnCount) % columnCount < flipHalfWidth)
            turned |= 1u << visible;
    return turned;
}
