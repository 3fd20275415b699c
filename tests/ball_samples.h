// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Balls for tests and benchmarks: written out as digits, or drawn from a seeded generator.
#include "model/ball_state.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

inline BallCells cellsOf(std::string_view digits)
{
    BallCells cells{};
    for (int i = 0; i < cellCount; ++i)
        cells[i] = digits[i] - '0';
    return cells;
}

// The tests' usual ball: five moves solve it (A_TV3.A_TV0.A_TV2.A_TL1.A_TL1).
inline const BallCells testBall = cellsOf("67034512456123126703457067034512");
// Five moves and no flip (A_TLU.A_TL0.A_TLL.A_TLL.A_TLL).
inline const BallCells turnsOnly = cellsOf("40123765540123760123765401237654");

inline std::string digitsOf(const BallCells& cells)
{
    std::string digits;
    for (BallColor code : cells)
        digits += static_cast<char>('0' + code);
    return digits;
}

// A random valid configuration: each colour twice among the polar cells and twice among
// the equatorial ones. The shuffle is written out so the sequence is the same everywhere.
inline BallCells randomValidCells(std::mt19937_64& random)
{
    std::array<BallColor, 16> polar{};
    std::array<BallColor, 16> equatorial{};
    for (int i = 0; i < 16; ++i)
        polar[i] = equatorial[i] = i / 2;
    for (int i = 15; i > 0; --i) {
        std::swap(polar[i], polar[random() % (i + 1)]);
        std::swap(equatorial[i], equatorial[random() % (i + 1)]);
    }
    BallCells cells{};
    for (int column = 0; column < columnCount; ++column) {
        cells[cellIndex(0, column)] = polar[column];
        cells[cellIndex(3, column)] = polar[8 + column];
        cells[cellIndex(1, column)] = equatorial[column];
        cells[cellIndex(2, column)] = equatorial[8 + column];
    }
    return cells;
}
