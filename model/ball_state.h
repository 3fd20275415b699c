// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"
#include "model/ball_op.h"

#include <array>
#include <cstdint>

inline constexpr int rowCount = 4;
inline constexpr int columnCount = 8;
inline constexpr int cellCount = rowCount * columnCount;

using BallCells = std::array<BallColor, cellCount>;

inline constexpr int cellIndex(int row, int column)
{
    return row * columnCount + column;
}

// One position of the ball; a plain value, copied whole.
// Cell (row, column) is at cells[row * 8 + column].
struct BallState {
    BallCells cells;
    BallOp lastOp = A_NUL;
    bool accepted = true;

    BallState() { setSolved(); }

    // Column c holds colour c in every row; lastOp and accepted stay.
    void setSolved();

    // 10 per matched vertical pair (rows 0/1 and 2/3), plus 1 per one-coloured
    // column once all sixteen pairs match: 0 to 168, 168 = solved.
    int quality() const;

    // Each tile of the row moves to the next higher column (7 wraps to 0).
    void turnRowLeft(std::uint8_t row);
    // Each tile of the row moves to the next lower column (0 wraps to 7).
    void turnRowRight(std::uint8_t row);
    // Turns over columns (4+k)..(7+k) mod 8, k = axis mod 4: rows mirrored, columns mirrored in the half.
    void flipHalf(std::uint8_t axis);

    // Applies a move under the redundancy rules; a refused move only clears accepted,
    // an invalid code writes a line to stderr and changes nothing.
    void performOp(BallOp op);
};
