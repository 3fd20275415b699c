// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/entry/kept_ball.h"

#include <cstddef>
#include <deque>
#include <optional>

// Undo and redo over the entered ball: every change keeps the ball as it was before it, the
// cursor included, so that undo puts the cursor back on the cell that changed, and the
// solution shown then with its step, so that undoing Reset or "Ball bearbeiten" returns to
// the playback. A solve is no change of the ball. The oldest changes go once more than
// `depth` are kept.
class EntryHistory {
public:
    static constexpr std::size_t depth = 200;

    // A change from `before` to `after`: other cells, or a solution shown or gone. Moves of
    // the cursor alone are none. Whatever was undone before can no longer be redone.
    void record(const KeptBall& before, const KeptBall& after);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The ball to go back (or forward) to from `current`, which redo (or undo) then returns
    // to; nothing when there is nothing to undo (or redo).
    std::optional<KeptBall> undo(const KeptBall& current);
    std::optional<KeptBall> redo(const KeptBall& current);
    void clear();

private:
    std::deque<KeptBall> undo_;
    std::deque<KeptBall> redo_;
};
