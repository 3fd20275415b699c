// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Colour code of one cell: 0 to 7 are the tile colours, 8 marks a cell not entered yet.
using BallColor = std::int32_t;

inline constexpr BallColor notEntered = 8;
inline constexpr int colorCount = 8;

constexpr bool isTileColor(BallColor code)
{
    return code >= 0 && code < colorCount;
}

struct Rgb {
    int red;
    int green;
    int blue;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Three-letter German short name of a tile colour; "" for any other code.
const char* colorShortName(BallColor code);

// Display colour of a code; white for every code outside 0 to 7.
Rgb displayColor(BallColor code);
