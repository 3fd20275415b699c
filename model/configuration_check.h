// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <array>
#include <vector>

// Tiles of one colour in the polar rows (0 and 3) and in the equatorial rows (1 and 2).
struct ColorTileCount {
    int polar = 0;
    int equatorial = 0;
};

using ColorTileCounts = std::array<ColorTileCount, colorCount>;

ColorTileCounts countColorTiles(const BallCells& cells);

// Cells not entered yet (any code outside 0 to 7), in the polar and in the equatorial rows.
ColorTileCount countNotEntered(const BallCells& cells);

// More than two tiles of one colour in a group of rows: no valid ball has that.
constexpr bool isOverfull(const ColorTileCount& count)
{
    return count.polar > 2 || count.equatorial > 2;
}

// The colours, in code order, that no filling of the cells not entered can make right:
// more than two tiles in a group of rows, or fewer than its empty cells can make up.
// With every cell entered, these are the colours for which checkConfiguration fails.
std::vector<BallColor> wrongColors(const BallCells& cells);

// Every move keeps polar tiles polar and equatorial tiles equatorial, so a valid
// configuration has exactly two tiles of every colour in each group.
bool checkConfiguration(const BallCells& cells);
