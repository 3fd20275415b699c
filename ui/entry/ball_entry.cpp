// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/ball_entry.h"

#include "solve/visible_columns.h"

#include <algorithm>

namespace {

// Holds the ball during entry and keeps two rules: a cell is either a tile colour or notEntered,
// and places and views passed in are clamped into range. Painting and clearing find the model cell
// through cursor and view, write it and then advance.
constexpr int lastCursorIndex = 3;

} // namespace

BallEntry::BallEntry()
{
    cells_.fill(notEntered);
}

BallEntry::BallEntry(const BallCells& cells) : BallEntry()
{
    replaceCells(cells);
}

int BallEntry::cursorCell() const
{
    return cellIndex(place_.row, modelColumnShown(place_.column, place_.viewOffset));
}

bool BallEntry::isEmpty() const
{
    return std::none_of(cells_.begin(), cells_.end(), isTileColor);
}

void BallEntry::paint(BallColor color)
{
    if (!isTileColor(color))
        return;
    cells_[static_cast<std::size_t>(cursorCell())] = color;
    // The move comes after the write, since it changes the cell that cursorCell returns.
    move(EntryMove::afterCode);
}

void BallEntry::clear()
{
    cells_[static_cast<std::size_t>(cursorCell())] = notEntered;
    move(EntryMove::afterCode);
}

void BallEntry::move(EntryMove move)
{
    place_ = movedCursor(place_, move);
}

void BallEntry::moveTo(EntryPlace place)
{
    place_.row = std::clamp(place.row, 0, lastCursorIndex);
    place_.column = std::clamp(place.column, 0, lastCursorIndex);
    turnView(place.viewOffset);
}

void BallEntry::turnView(int viewOffset)
{
    place_.viewOffset = std::clamp(viewOffset, firstView, lastView);
}

void BallEntry::replaceCells(const BallCells& cells)
{
    // Foreign codes are mapped here, so isEmpty and the comparison of entries see one single form
    // of empty cell.
    std::transform(cells.begin(), cells.end(), cells_.begin(),
                   [](BallColor code) { return isTileColor(code) ? code : notEntered; });
}
