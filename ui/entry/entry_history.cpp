// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/entry_history.h"

namespace {

// Holds ball snapshots on two stacks: a recorded change pushes the ball before it and empties
// redo, while undo and redo pop one stack and push the current ball onto the other.
void keep(std::deque<KeptBall>& stack, const KeptBall& entry)
{
    stack.push_back(entry);
    if (stack.size() > EntryHistory::depth)
        stack.pop_front();
}

std::optional<KeptBall> takeLast(std::deque<KeptBall>& from, std::deque<KeptBall>& to, const KeptBall& current)
{
    // Returning before `current` is pushed leaves the other stack as it was.
    if (from.empty())
        return std::nullopt;
    KeptBall back = from.back();
    from.pop_back();
    keep(to, current);
    return back;
}

} // namespace

void EntryHistory::record(const KeptBall& before, const KeptBall& after)
{
    // Only the presence of a solution is compared, so a playback moving from step 1 to step 2
    // records nothing.
    if (before.entry.cells() == after.entry.cells() && before.solution.has_value() == after.solution.has_value())
        return;
    keep(undo_, before);
    redo_.clear();
}

std::optional<KeptBall> EntryHistory::undo(const KeptBall& current)
{
    return takeLast(undo_, redo_, current);
}

std::optional<KeptBall> EntryHistory::redo(const KeptBall& current)
{
    return takeLast(redo_, undo_, current);
}

void EntryHistory::clear()
{
    undo_.clear();
    redo_.clear();
}
