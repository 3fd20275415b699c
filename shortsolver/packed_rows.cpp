// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/packed_rows.h"

#include <bit>

namespace {

// Carries out moves on a position packed as one 32-bit word per row, so that a row turn is one
// rotation and a flip a few shifts and masks. packRows builds the words from cells, apply changes
// them in place move by move, and unpackRows gives the cells back. A left turn takes the colour of
// column c to column c + 1, and that of column 7 to column 0.
std::uint32_t turnedLeft(std::uint32_t row)
{
    return std::rotl(row, 4);
}
std::uint32_t turnedRight(std::uint32_t row)
{
    return std::rotr(row, 4);
}

// The four nibbles of a 16-bit half in reverse order.
std::uint32_t reversedHalf(std::uint32_t half)
{
    return ((half & 0xF) << 12) | ((half & 0xF0) << 4) | ((half >> 4) & 0xF0) | (half >> 12);
}

} // namespace

// Turned by the axis so that the half lies in columns 4 to 7, the half takes the mirrored
// row reversed: cell (r, 4 + j) gets cell (3 - r, 7 - j), as flipHalf does.
void PackedRows::flip(int axis)
{
    // Rotating right by this brings column axis to column 0; for axis 1, columns 4 to 7 then hold
    // the former columns 5, 6, 7 and 0.
    const int shift = 4 * (axis & 3);
    // Rows 0 and 3 exchange halves, as do rows 1 and 2, so both are read from this copy: in place,
    // the later row would take cells already overwritten.
    std::array<std::uint32_t, rowCount> turned{};
    for (int row = 0; row < rowCount; ++row)
        turned[row] = std::rotr(rows[row], shift);
    for (int row = 0; row < rowCount; ++row) {
        const std::uint32_t low = turned[row] & 0xFFFFu;
        const std::uint32_t high = reversedHalf(turned[rowCount - 1 - row] >> 16);
        rows[row] = std::rotl(low | (high << 16), shift);
    }
}

void PackedRows::apply(BallOp op)
{
    switch (op) {
    case A_TLU:
        rows[0] = turnedLeft(rows[0]);
        rows[1] = turnedLeft(rows[1]);
        break;
    case A_TLL:
        rows[2] = turnedLeft(rows[2]);
        rows[3] = turnedLeft(rows[3]);
        break;
    case A_TRU:
        rows[0] = turnedRight(rows[0]);
        rows[1] = turnedRight(rows[1]);
        break;
    case A_TRL:
        rows[2] = turnedRight(rows[2]);
        rows[3] = turnedRight(rows[3]);
        break;
    case A_TV0:
    case A_TV1:
    case A_TV2:
    case A_TV3: flip(op - A_TV0); break;
    case A_TL0:
    case A_TL1:
    case A_TL2:
    case A_TL3: rows[op - A_TL0] = turnedLeft(rows[op - A_TL0]); break;
    case A_TR0:
    case A_TR1:
    case A_TR2:
    case A_TR3: rows[op - A_TR0] = turnedRight(rows[op - A_TR0]); break;
    default: break;
    }
}

PackedRows packRows(const BallCells& cells)
{
    PackedRows packed;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            packed.rows[row] |= static_cast<std::uint32_t>(cells[cellIndex(row, column)] & 0xF) << (4 * column);
    return packed;
}

BallCells unpackRows(const PackedRows& packed)
{
    BallCells cells{};
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            cells[cellIndex(row, column)] = static_cast<BallColor>(packed.rows[row] >> (4 * column) & 0xF);
    return cells;
}
