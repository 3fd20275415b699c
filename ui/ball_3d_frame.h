// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"
#include "ui/ball_3d_camera.h"
#include "ui/ball_3d_scene.h"

#include <optional>
#include <vector>

namespace ball3d {

// One tile as the picture shows it: its outline in picture coordinates, cut where the
// tile turns away behind the ball's outline.
struct FrameTile {
    int cell = 0;
    BallColor code = notEntered;
    std::vector<ScreenPoint> outline;
};

// A red mark beside the ball: a line with an arrowhead at either end or both, broken
// where the ball stands in front of it.
struct FrameStroke {
    std::vector<ScreenPoint> points;
    bool headAtStart = false;
    bool headAtEnd = false;
};

// One picture of the 3-D view, projected: what the renderer paints.
struct Frame {
    ScreenPoint centre;
    double discRadius = 0;
    std::vector<FrameTile> tiles;
    std::vector<FrameStroke> marks;
    std::optional<ScreenPoint> cursor;
};

Frame frameOf(const Scene& scene, const CameraPose& camera, const Projection& projection);

} // namespace ball3d
