// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_player.h"

#include "ui/ball_3d_tiles.h"

#include <algorithm>
#include <cmath>

namespace ball3d {

namespace {

bool sameTurn(double a, double b)
{
    const double difference = std::remainder(a - b, 360.0);
    return std::abs(difference) < 1e-6;
}

} // namespace

Scene stillOf(const Shown& shown)
{
    return Scene::still(shown.cells, shown.viewOffset, markOf(shown.nextMove), shown.cursorCell);
}

BallMotion motionAfter(const Shown& shown)
{
    return {shown.viewOffset, shown.turnColumns, shown.nextMove};
}

void Player::setAnimated(bool animated)
{
    animated_ = animated;
    if (!animated)
        running_.reset();
}

void Player::show(const Shown& shown, double nowMs)
{
    running_.reset();
    const std::optional<Shown> before = shown_;
    shown_ = shown;
    if (!animated_ || !before || before->playback == 0 || before->playback != shown.playback)
        return;

    // Forward, the motion of the step before from its picture; back, the motion of the new
    // step played backwards into it. Only where the motion joins the two pictures, so that
    // a view turned by hand in between is shown, not animated.
    const bool forward = shown.step == before->step + 1;
    const bool back = shown.step == before->step - 1;
    if (!forward && !back)
        return;
    const Shown& from = forward ? *before : shown;
    const Shown& to = forward ? shown : *before;
    const BallMotion motion = motionAfter(from);
    if (motion.parts() == 0 || !sameTurn(motion.at(1).ballYaw, viewYaw(to.viewOffset)))
        return;
    running_ = Animation{motion, from.cells, markOf(from.nextMove), nowMs, partMs * motion.parts(), back};
}

bool Player::animating(double nowMs) const
{
    return running_ && nowMs < running_->startMs + running_->durationMs;
}

Scene Player::sceneAt(double nowMs) const
{
    if (!shown_)
        return {};
    if (!animating(nowMs))
        return stillOf(*shown_);
    const Animation& animation = *running_;
    const double progress = std::clamp((nowMs - animation.startMs) / animation.durationMs, 0.0, 1.0);
    Scene scene;
    scene.cells = animation.cells;
    scene.pose = animation.motion.at(animation.backwards ? 1 - progress : progress);
    scene.mark = animation.mark;
    return scene;
}

} // namespace ball3d
