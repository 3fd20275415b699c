// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "ui/ball_3d_motion.h"
#include "ui/ball_3d_scene.h"

#include <cstdint>
#include <optional>

namespace ball3d {

// What the window shows, as the 3-D view follows it. In playback, a step's picture shows
// the ball as the person holds it before the step: in the view before the whole-ball turn
// that the step announces; the turn and the move are what stepping forward animates.
struct Shown {
    BallCells cells{};
    int viewOffset = 4;
    std::optional<int> cursorCell; // entry mode: the cell under the cursor

    // Playback: which solution (0 in entry mode), the step, the move that comes next and
    // the whole-ball turn before it (columns; positive turns the visible tiles right).
    std::uint64_t playback = 0;
    int step = 0;
    BallOp nextMove = A_NUL;
    int turnColumns = 0;

    friend bool operator==(const Shown&, const Shown&) = default;
};

Scene stillOf(const Shown& shown);
// The motion from this step to the next.
BallMotion motionAfter(const Shown& shown);

// Plays the steps: a step forward or back animates the step's motion, anything else
// shows the new picture at once. Times are milliseconds from any fixed start.
class Player {
public:
    // About a third of a second for each part of a motion (the turn, the move).
    static constexpr double partMs = 1000.0 / 3;

    void setAnimated(bool animated);
    bool animated() const { return animated_; }

    // A motion still running ends at once before the new picture is taken in, so fast
    // stepping is never held up.
    void show(const Shown& shown, double nowMs);
    Scene sceneAt(double nowMs) const;
    bool animating(double nowMs) const;
    // Lands on the picture last shown.
    void finish() { running_.reset(); }

    const std::optional<Shown>& shown() const { return shown_; }

private:
    struct Animation {
        BallMotion motion;
        BallCells cells;
        MoveMark mark;
        double startMs = 0;
        double durationMs = 0;
        bool backwards = false;
    };

    bool animated_ = true;
    std::optional<Shown> shown_;
    std::optional<Animation> running_;
};

} // namespace ball3d
