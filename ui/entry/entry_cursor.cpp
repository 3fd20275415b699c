// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/entry_cursor.h"

namespace {

// Computes the cell cursor's next place in the 4 x 4 picture, going through the cells row by row.
// Plain steps stay put at the first and last cell, whereas afterCode and backOneCode jump from
// there to the opposite corner and switch the view to the other half. The place is passed by
// value, so the caller has to store the result.
constexpr int lastRow = 3;
constexpr int lastColumn = 3;

bool atFirstCell(const EntryPlace& place)
{
    return place.row == 0 && place.column == 0;
}

bool atLastCell(const EntryPlace& place)
{
    return place.row == lastRow && place.column == lastColumn;
}

} // namespace

EntryPlace movedCursor(EntryPlace place, EntryMove move)
{
    switch (move) {
    case EntryMove::forward:
        if (!atLastCell(place)) {
            // From row 1, column 3 the remainder is 0, so the cursor goes on to row 2, column 0.
            place.column = (place.column + 1) % (lastColumn + 1);
            if (place.column == 0)
                ++place.row;
        }
        break;
    case EntryMove::backward:
        if (!atFirstCell(place)) {
            if (--place.column < 0) {
                place.column = lastColumn;
                --place.row;
            }
        }
        break;
    case EntryMove::up:
        if (place.row > 0)
            --place.row;
        break;
    case EntryMove::down:
        if (place.row < lastRow)
            ++place.row;
        break;
    case EntryMove::afterCode:
        if (atLastCell(place))
            return {0, 0, otherHalf(place.viewOffset)};
        return movedCursor(place, EntryMove::forward);
    case EntryMove::backOneCode:
        if (atFirstCell(place))
            return {lastRow, lastColumn, otherHalf(place.viewOffset)};
        return movedCursor(place, EntryMove::backward);
    }
    return place;
}
