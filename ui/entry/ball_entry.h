// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "ui/entry/entry_cursor.h"

// The ball while the user enters it: the 32 cells, the cell cursor in the picture's visible
// coordinates and the view it looks through. A plain value: the window shows it and keeps
// copies of it for undo.
class BallEntry {
public:
    static constexpr int firstView = 0;
    static constexpr int lastView = 8;
    static constexpr int startView = 4;

    // All cells empty, the view at 4, the cursor in the first cell.
    BallEntry();
    // These cells, with the view and the cursor at their start.
    explicit BallEntry(const BallCells& cells);

    const BallCells& cells() const { return cells_; }
    const EntryPlace& place() const { return place_; }
    int view() const { return place_.viewOffset; }
    int cursorRow() const { return place_.row; }
    int cursorColumn() const { return place_.column; }
    // The model cell under the cursor, row * 8 + column.
    int cursorCell() const;
    BallColor cursorColor() const { return cells_[static_cast<std::size_t>(cursorCell())]; }
    // No cell entered yet.
    bool isEmpty() const;

    // A colour (0 to 7) into the cell under the cursor, then on as the codes are typed: the
    // view turns to the other half after its last cell. Any other code changes nothing.
    void paint(BallColor color);
    // The cell under the cursor empty again, then on like paint.
    void clear();
    void move(EntryMove move);
    // Places outside the picture's 4 x 4 cells or views outside 0 to 8 are brought inside.
    void moveTo(EntryPlace place);
    void turnView(int viewOffset);
    // Other cells (a paste, the test ball); the cursor and the view stay. Codes outside 0 to
    // 7 become empty cells.
    void replaceCells(const BallCells& cells);

    friend bool operator==(const BallEntry&, const BallEntry&) = default;

private:
    BallCells cells_;
    EntryPlace place_;
};
