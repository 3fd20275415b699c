#include "model/configuration_check.h"

ColorTileCounts countColorTiles(const BallCells& cells)
{
    ColorTileCounts counts{};
    for (int row = 0; row < rowCount; ++row) {
        const bool polar = row == 0 || row == rowCount - 1;
        for (int column = 0; column < columnCount; ++column) {
            const BallColor code = cells[cellIndex(row, column)];
            if (code < 0 || code >= colorCount)
                continue;
            ++(polar ? counts[code].polar : counts[code].equatorial);
        }
    }
    return counts;
}

bool checkConfiguration(const BallCells& cells)
{
    const ColorTileCounts counts = countColorTiles(cells);
    bool valid = true;
    for (const ColorTileCount& count : counts)
        valid = valid && count.polar == 2 && count.equatorial == 2;
    return valid;
}
