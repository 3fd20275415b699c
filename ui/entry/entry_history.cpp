// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/entry_history.h"

namespace {

void keep(std::deque<BallEntry>& stack, const BallEntry& entry)
{
    stack.push_back(entry);
    if (stack.size() > EntryHistory::depth)
        stack.pop_front();
}

std::optional<BallEntry> takeLast(std::deque<BallEntry>& from, std::deque<BallEntry>& to, const BallEntry& current)
{
    if (from.empty())
        return std::nullopt;
    BallEntry back = from.back();
    from.pop_back();
    keep(to, current);
    return back;
}

} // namespace

void EntryHistory::record(const BallEntry& before, const BallEntry& after)
{
    if (before.cells() == after.cells())
        return;
    keep(undo_, before);
    redo_.clear();
}

std::optional<BallEntry> EntryHistory::undo(const BallEntry& current) { return takeLast(undo_, redo_, current); }

std::optional<BallEntry> EntryHistory::redo(const BallEntry& current) { return takeLast(redo_, undo_, current); }

void EntryHistory::clear()
{
    undo_.clear();
    redo_.clear();
}
