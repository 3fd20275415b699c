// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/packed_ball.h"

// Converts a ball between one code per cell and one word per row, four bits per tile with column 0
// lowest. packBall does not mask, so its cells must pass fitsPackedBall; a larger code would run
// into the next column's bits.
bool fitsPackedBall(const BallCells& cells)
{
    for (BallColor code : cells)
        if (code < 0 || code > 15)
            return false;
    return true;
}

PackedBall packBall(const BallCells& cells)
{
    PackedBall ball;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            ball.rows[row] |= static_cast<std::uint32_t>(cells[cellIndex(row, column)]) << 4 * column;
    return ball;
}

BallCells unpackBall(const PackedBall& ball)
{
    BallCells cells{};
    // A 5 in column 2 is stored as 0x500; shifting right by 8 and masking gives 5 again.
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            cells[cellIndex(row, column)] = static_cast<BallColor>(ball.rows[row] >> 4 * column & 0xFu);
    return cells;
}
