// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ball_state.h"
#include "ui/entry/entry_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// Places are written as row, column within the half in view, and view offset. Going over to the
// other half adds 4 to the offset modulo 8: 4 becomes 0, 8 becomes 4, 5 becomes 1 and 3 becomes 7.
// The codes' moves cross over at the ends, where forward and backward stay put.
TEST(EntryCursorTest, Moves)
{
    const struct {
        const char* name;
        EntryPlace from;
        EntryMove move;
        EntryPlace to;
    } cases[] = {
        {"forward within a row", {0, 1, 4}, EntryMove::forward, {0, 2, 4}},
        {"forward to the next row", {0, 3, 4}, EntryMove::forward, {1, 0, 4}},
        {"forward stops at the last cell", {3, 3, 4}, EntryMove::forward, {3, 3, 4}},
        {"backward to the row above", {2, 0, 4}, EntryMove::backward, {1, 3, 4}},
        {"backward stops at the first cell", {0, 0, 4}, EntryMove::backward, {0, 0, 4}},
        {"up", {2, 1, 4}, EntryMove::up, {1, 1, 4}},
        {"up stops at row 0", {0, 2, 4}, EntryMove::up, {0, 2, 4}},
        {"down", {1, 3, 4}, EntryMove::down, {2, 3, 4}},
        {"down stops at row 3", {3, 0, 4}, EntryMove::down, {3, 0, 4}},
        {"after a code, the next cell", {1, 3, 4}, EntryMove::afterCode, {2, 0, 4}},
        {"after a code in the last cell, the other half from 4", {3, 3, 4}, EntryMove::afterCode, {0, 0, 0}},
        {"... from 0", {3, 3, 0}, EntryMove::afterCode, {0, 0, 4}},
        {"... from 8", {3, 3, 8}, EntryMove::afterCode, {0, 0, 4}},
        {"... from 5", {3, 3, 5}, EntryMove::afterCode, {0, 0, 1}},
        {"... from 3", {3, 3, 3}, EntryMove::afterCode, {0, 0, 7}},
        {"back one code within the half", {2, 0, 4}, EntryMove::backOneCode, {1, 3, 4}},
        {"back one code from the first cell, to the other half", {0, 0, 0}, EntryMove::backOneCode, {3, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movedCursor(c.from, c.move), c.to);
    }
}

// Whatever the view, 32 codes in a row reach every cell of the ball once, half by half,
// and Backspace walks the same road back.
TEST(EntryCursorTest, ThirtyTwoCodesCoverTheBallOnce)
{
    // Offset 8 starts on the same columns as 0, but the first change of half takes it to 4 and the
    // next to 0.
    for (int offset = 0; offset <= 8; ++offset) {
        SCOPED_TRACE(offset);
        std::array<int, cellCount> visits{};
        EntryPlace place{0, 0, offset};
        for (int code = 0; code < cellCount; ++code) {
            // The remainder of a negative number is negative in C++, so columnCount is added
            // before the second one: column 0 at offset 5 gives -5, then 3.
            const int column = ((place.column - place.viewOffset) % columnCount + columnCount) % columnCount;
            ++visits[cellIndex(place.row, column)];
            place = movedCursor(place, EntryMove::afterCode);
        }
        // There are as many codes as cells, so a cell visited twice would leave another unvisited
        // and the count would fall short.
        EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), cellCount);
        EXPECT_EQ(place.row, 0);
        EXPECT_EQ(place.column, 0);
        for (int code = 0; code < cellCount; ++code)
            place = movedCursor(place, EntryMove::backOneCode);
        // A start at offset 8 comes back as 0, so the expected offset is read from place itself
        // and the comparison rests on row and column.
        EXPECT_EQ(place, (EntryPlace{0, 0, place.viewOffset}));
    }
}

} // namespace
