// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_scene.h"

#include "ui/ball_3d_tiles.h"

namespace ball3d {

Scene Scene::still(const BallCells& cells, int viewOffset, MoveMark mark, std::optional<int> cursorCell)
{
    Scene scene;
    scene.cells = cells;
    scene.pose.ballYaw = viewYaw(viewOffset);
    scene.mark = mark;
    scene.cursorCell = cursorCell;
    return scene;
}

Rotation Scene::cellRotation(int cell, const CameraPose& camera) const
{
    const Rotation toView = camera.rotation(pose.ballYaw);
    return (pose.movingCells >> cell & 1u) ? toView * pose.moving : toView;
}

// The moving cells fill a region that their turn keeps in place (a band, or a half about
// its own axis), so a point lies either on a moving tile turned there or on a resting one.
int Scene::cellShownAt(Vec3 view, const CameraPose& camera) const
{
    const Vec3 ballPoint = camera.rotation(pose.ballYaw).inverse() * view;
    if (pose.movingCells != 0) {
        const int carried = ball3d::cellAt(pose.moving.inverse() * ballPoint);
        if (pose.movingCells >> carried & 1u)
            return carried;
    }
    return ball3d::cellAt(ballPoint);
}

std::optional<int> Scene::cellAt(ScreenPoint point, const CameraPose& camera, const Projection& projection) const
{
    const std::optional<Vec3> onSphere = projection.sphereAt(point);
    if (!onSphere)
        return std::nullopt;
    return cellShownAt(*onSphere, camera);
}

} // namespace ball3d
