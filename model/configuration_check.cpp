// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/configuration_check.h"

namespace {

// Judges a ball by counting each colour separately in the polar and in the equatorial rows, with
// this function deciding the group for both counts. One count skips the cells without a tile
// colour, the other takes just those. wrongColors combines the two and so can judge a partly
// filled ball; checkConfiguration looks at the colour counts alone.
constexpr bool isPolarRow(int row)
{
    return row == 0 || row == rowCount - 1;
}

} // namespace

ColorTileCounts countColorTiles(const BallCells& cells)
{
    ColorTileCounts counts{};
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const BallColor code = cells[cellIndex(row, column)];
            // Also guards the array access below, since code serves as the index.
            if (!isTileColor(code))
                continue;
            ++(isPolarRow(row) ? counts[code].polar : counts[code].equatorial);
        }
    }
    return counts;
}

ColorTileCount countNotEntered(const BallCells& cells)
{
    ColorTileCount empty;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            if (!isTileColor(cells[cellIndex(row, column)]))
                ++(isPolarRow(row) ? empty.polar : empty.equatorial);
    return empty;
}

std::vector<BallColor> wrongColors(const BallCells& cells)
{
    const ColorTileCounts counts = countColorTiles(cells);
    const ColorTileCount empty = countNotEntered(cells);
    std::vector<BallColor> wrong;
    for (BallColor color = 0; color < colorCount; ++color) {
        const ColorTileCount& count = counts[color];
        // One polar tile of a colour and no empty polar cell gives 1 + 0 < 2, so the colour is
        // wrong; with one empty polar cell it can still be completed. The empty cells are credited
        // in full to every colour, not shared out.
        if (isOverfull(count) || count.polar + empty.polar < 2 || count.equatorial + empty.equatorial < 2)
            wrong.push_back(color);
    }
    return wrong;
}

bool checkConfiguration(const BallCells& cells)
{
    const ColorTileCounts counts = countColorTiles(cells);
    bool valid = true;
    // Eight colours with two tiles in each group make up all 32 cells, so a single cell not
    // entered already gives false.
    for (const ColorTileCount& count : counts)
        valid = valid && count.polar == 2 && count.equatorial == 2;
    return valid;
}
