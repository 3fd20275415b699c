// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the cell cursor of entry mode goes for each key, with the view it looks through:
// the cursor lives in visible coordinates (row 0 to 3, column 0 to 3 of the picture).
struct EntryPlace {
    int row = 0;
    int column = 0;
    int viewOffset = 4;

    friend bool operator==(const EntryPlace&, const EntryPlace&) = default;
};

enum class EntryMove {
    forward,    // the next of the 16 visible cells in reading order; stops at the last
    backward,   // the previous one; stops at the first
    up,         // one row up, no wrap
    down,       // one row down, no wrap
    afterCode,  // forward, but from the last visible cell to the first cell of the other half
    backOneCode // backward, and from the first visible cell to the last cell of the other half
};

// The view that shows the four columns the given one hides: a half turn of the ball,
// within the slider's range 0 to 8.
constexpr int otherHalf(int viewOffset)
{
    return viewOffset >= 4 ? viewOffset - 4 : viewOffset + 4;
}

EntryPlace movedCursor(EntryPlace place, EntryMove move);
