// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Which of 16 places hold equal colours, as a number below 15 * 13 * ... * 1.
// The places are the eight columns of two rows: the polar rows 0 and 3, or the
// equatorial rows 1 and 2, which the moves treat alike (row 1 as row 0, row 2 as row 3).
inline constexpr std::uint32_t pairingCount = 2027025;

// The moves as they act on the places of rows 0 and 3, the turns first; the others leave
// them alone.
inline constexpr std::array<BallOp, 8> pairingMoves{A_TL0, A_TR0, A_TL3, A_TR3, A_TV0, A_TV1, A_TV2, A_TV3};
inline constexpr int pairingTurns = 4;

// Both rows as eight 4-bit colour codes 0 to 7; each code must occur exactly twice.
std::uint32_t pairingIndex(std::uint32_t upperRow, std::uint32_t lowerRow);
// The same, and the colour of each pair in the order the index counts them.
std::uint32_t pairingIndex(std::uint32_t upperRow, std::uint32_t lowerRow, std::array<std::uint8_t, 8>& pairColors);

// Rows 0 and 3 with the pairing of the index, pair k in colour k (pairs in the order the
// index counts them); rows 1 and 2 empty.
PackedRows pairingRows(std::uint32_t index);

// The fewest moves that put every pair into one column, for each pairing index; found by
// a breadth-first search from the paired state, one pass over the table per distance.
// percent is called every pairingProgressInterval entries of a pass, with 0 to 100 by the
// entries expanded so far, and may throw to end the build.
inline constexpr std::uint32_t pairingProgressInterval = 1u << 16;
std::vector<std::uint8_t> buildPairingDistances(const std::function<void(int percent)>& percent);
