// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <array>
#include <bit>
#include <cstdint>

// The cells of a ball as four 32-bit words, one per row:
//
//   bits 4c+3 .. 4c   colour of column c (0 to 15)
//
// so a row turn is a rotation by 4 bits, a vertical pair is a zero nibble in the
// XOR of two rows, and a flip is a nibble reversal, a rotation and two masks.
struct PackedBall {
    std::array<std::uint32_t, rowCount> rows{};

    friend constexpr bool operator==(const PackedBall&, const PackedBall&) = default;
};

// Whether every cell fits a nibble; other codes stay with the plain walk.
bool fitsPackedBall(const BallCells& cells);
PackedBall packBall(const BallCells& cells);
BallCells unpackBall(const PackedBall& ball);

// Turning left moves column c to c + 1, that is up one nibble.
constexpr std::uint32_t rowTurnedLeft(std::uint32_t row)
{
    return std::rotl(row, 4);
}
constexpr std::uint32_t rowTurnedRight(std::uint32_t row)
{
    return std::rotr(row, 4);
}

// Row a turned by shift columns to the left (negative: right).
constexpr std::uint32_t rowShifted(std::uint32_t row, int shift)
{
    return std::rotl(row, 4 * shift);
}

// Columns where two rows hold the same colour. The multiplication adds the eight
// one-bit flags into the top nibble (at most 8, so nothing carries out); a popcount
// instruction is not in the baseline instruction set.
constexpr int matchedColumns(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t x = a ^ b;
    const std::uint32_t differs = (x | x >> 1 | x >> 2 | x >> 3) & 0x11111111u;
    return columnCount - static_cast<int>(differs * 0x11111111u >> 28);
}

// Matched vertical pairs, rows 0/1 and 2/3: 0 to 16.
constexpr int pairCount(const PackedBall& ball)
{
    return matchedColumns(ball.rows[0], ball.rows[1]) + matchedColumns(ball.rows[2], ball.rows[3]);
}

inline constexpr int allPairs = 16;
inline constexpr int allPairsQuality = 160;
inline constexpr int solvedQuality = 168;

// With all pairs matched a column is one-coloured exactly when rows 0 and 2 agree.
constexpr int qualityOfPairs(const PackedBall& ball, int pairs)
{
    if (pairs < allPairs)
        return 10 * pairs;
    return allPairsQuality + matchedColumns(ball.rows[0], ball.rows[2]);
}

// The same rating as BallState::quality.
constexpr int packedQuality(const PackedBall& ball)
{
    return qualityOfPairs(ball, pairCount(ball));
}

constexpr std::uint32_t nibblesReversed(std::uint32_t row)
{
    const std::uint32_t bytes = row >> 24 | (row >> 8 & 0xFF00u) | (row << 8 & 0xFF0000u) | row << 24;
    return (bytes >> 4 & 0x0F0F0F0Fu) | (bytes & 0x0F0F0F0Fu) << 4;
}

// Columns (4 + k) mod 8 to (7 + k) mod 8, the half turned over by flip k.
constexpr std::uint32_t flipMask(int axis)
{
    return std::rotl(0xFFFF0000u, 4 * axis);
}

// Cell (r, c) of the half takes the old cell (3 - r, (11 + 2k - c) mod 8): with the nibbles
// of the row reversed that is column c - 4 - 2k, a left rotation by 4 + 2k columns.
constexpr PackedBall flipped(const PackedBall& ball, int axis)
{
    const std::uint32_t half = flipMask(axis);
    const int shift = 4 * ((4 + 2 * axis) % columnCount);
    PackedBall result;
    for (int row = 0; row < rowCount; ++row) {
        const std::uint32_t mirrored = std::rotl(nibblesReversed(ball.rows[rowCount - 1 - row]), shift);
        result.rows[row] = (ball.rows[row] & ~half) | (mirrored & half);
    }
    return result;
}

// Applies move op (1 to 16) with no redundancy rules.
constexpr PackedBall applied(const PackedBall& ball, BallOp op)
{
    PackedBall r = ball;
    switch (op) {
    case A_TLU:
        r.rows[0] = rowTurnedLeft(r.rows[0]);
        r.rows[1] = rowTurnedLeft(r.rows[1]);
        break;
    case A_TLL:
        r.rows[2] = rowTurnedLeft(r.rows[2]);
        r.rows[3] = rowTurnedLeft(r.rows[3]);
        break;
    case A_TRU:
        r.rows[0] = rowTurnedRight(r.rows[0]);
        r.rows[1] = rowTurnedRight(r.rows[1]);
        break;
    case A_TRL:
        r.rows[2] = rowTurnedRight(r.rows[2]);
        r.rows[3] = rowTurnedRight(r.rows[3]);
        break;
    case A_TV0:
    case A_TV1:
    case A_TV2:
    case A_TV3: return flipped(ball, op - A_TV0);
    case A_TL0:
    case A_TL1:
    case A_TL2:
    case A_TL3: r.rows[op - A_TL0] = rowTurnedLeft(r.rows[op - A_TL0]); break;
    default: r.rows[op - A_TR0] = rowTurnedRight(r.rows[op - A_TR0]); break;
    }
    return r;
}
