// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "ui/ball_3d_camera.h"
#include "ui/ball_3d_motion.h"

#include <optional>

namespace ball3d {

// What one picture of the 3-D view shows: the ball's cells (before the move in progress),
// how far the ball and its moving tiles have turned, the mark of a move, the cursor.
struct Scene {
    BallCells cells{};
    MotionPose pose;
    MoveMark mark;
    std::optional<int> cursorCell; // cell index

    // At rest under a view offset.
    static Scene still(const BallCells& cells, int viewOffset, MoveMark mark = {},
                       std::optional<int> cursorCell = std::nullopt);

    // From the cell's place in the ball's frame to view space.
    Rotation cellRotation(int cell, const CameraPose& camera) const;
    // The cell whose tile covers a point of the sphere given in view space.
    int cellShownAt(Vec3 view, const CameraPose& camera) const;
    // The cell under a point of the picture; none off the ball.
    std::optional<int> cellAt(ScreenPoint point, const CameraPose& camera, const Projection& projection) const;
};

} // namespace ball3d
