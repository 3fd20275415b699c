// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"
#include "ui/ball_3d_vector.h"

#include <cstdint>

namespace ball3d {

// What the picture marks for a move: the rows that turn and the way their front tiles
// travel on the screen, the way the flat picture's red arrows point; or the half that
// turns over, where the flat picture draws its arc.
struct MoveMark {
    unsigned rows = 0; // bit r for each turning row
    int direction = 0; // +1 to the right, -1 to the left
    int flipAxis = -1; // 0 to 3 for a flip

    bool empty() const { return rows == 0 && flipAxis < 0; }
    friend bool operator==(const MoveMark&, const MoveMark&) = default;
};

MoveMark markOf(BallOp move);

// The model columns that the flip about an axis turns over, bit per column.
unsigned flipColumns(int axis);
// The axis of that flip in the ball's frame: through the middle of its half, level.
Vec3 flipAxisDirection(int axis);

// The cells that a move carries along, bit per cell index.
std::uint32_t movingCells(BallOp move);

// The ball part way through a motion: turned as a whole by ballYaw degrees (a view
// offset at rest stands for offset * 45), and the moving cells turned further.
struct MotionPose {
    double ballYaw = 0;
    std::uint32_t movingCells = 0;
    Rotation moving;
};

// The motion of one step: first the whole ball turned by turnColumns (positive: the
// visible tiles travel to the right, the view offset grows), then the move.
struct BallMotion {
    int fromView = 4;
    int turnColumns = 0;
    BallOp move = A_NUL;

    // One part for the turn, one for the move, as far as the step has them.
    int parts() const;
    // time 0 is the still before, 1 the still after; each part starts and ends gently.
    MotionPose at(double time) const;
};

} // namespace ball3d
