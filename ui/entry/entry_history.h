// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/entry/ball_entry.h"

#include <cstddef>
#include <deque>
#include <optional>

// Undo and redo over the entered ball: every change keeps the entry as it was before it,
// the cursor included, so that undo puts the cursor back on the cell that changed. The
// oldest changes go once more than `depth` are kept.
class EntryHistory {
public:
    static constexpr std::size_t depth = 200;

    // A change from `before` to `after`; a change that leaves every cell as it was is none.
    // Whatever was undone before can no longer be redone.
    void record(const BallEntry& before, const BallEntry& after);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The entry to go back (or forward) to from `current`, which redo (or undo) then returns
    // to; nothing when there is nothing to undo (or redo).
    std::optional<BallEntry> undo(const BallEntry& current);
    std::optional<BallEntry> redo(const BallEntry& current);
    void clear();

private:
    std::deque<BallEntry> undo_;
    std::deque<BallEntry> redo_;
};
