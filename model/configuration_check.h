#pragma once

#include "model/ball_state.h"

#include <array>

// Tiles of one colour in the polar rows (0 and 3) and in the equatorial rows (1 and 2).
struct ColorTileCount {
    int polar = 0;
    int equatorial = 0;
};

using ColorTileCounts = std::array<ColorTileCount, colorCount>;

ColorTileCounts countColorTiles(const BallCells& cells);

// Every move keeps polar tiles polar and equatorial tiles equatorial, so a valid
// configuration has exactly two tiles of every colour in each group.
bool checkConfiguration(const BallCells& cells);
