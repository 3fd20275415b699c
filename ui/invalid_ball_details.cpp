// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/invalid_ball_details.h"

#include "model/configuration_check.h"
#include "ui/color_names.h"

#include <QCoreApplication>
#include <QStringList>

// Builds the explanation of a refused ball as lines of text, first the cells without a colour,
// then the colours with wrong counts and the rule they break. If neither is found, the result is
// an empty string.
QString invalidBallDetails(const BallCells& cells)
{
    QStringList lines;
    // Each empty cell by row and column of the ball, counted from 1 as a person counts.
    QStringList emptyCells;
    // Goes through the ball row by row, so the list comes in reading order: row 0, column 2 is
    // listed as "Reihe 1 Spalte 3". Any code outside 0 to `colorCount` - 1 counts as empty.
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            if (const BallColor code = cells[static_cast<std::size_t>(cellIndex(row, column))];
                code < 0 || code >= colorCount)
                emptyCells << QCoreApplication::translate("InvalidBallDetails", "Reihe %1 Spalte %2")
                                  .arg(row + 1)
                                  .arg(column + 1);
    // With nothing entered the list would name all the cells, so the number alone stands for it;
    // with none empty the line is left out.
    if (emptyCells.size() == cellCount)
        lines << QCoreApplication::translate("InvalidBallDetails", "Nicht eingegebene Felder: alle %1").arg(cellCount);
    else if (!emptyCells.isEmpty())
        lines << QCoreApplication::translate("InvalidBallDetails", "Nicht eingegebene Felder: %1 (%2)")
                     .arg(emptyCells.size())
                     .arg(emptyCells.join(QStringLiteral(", ")));

    const std::vector<BallColor> wrong = wrongColors(cells);
    const ColorTileCounts counts = countColorTiles(cells);
    for (BallColor color : wrong)
        lines << QCoreApplication::translate("InvalidBallDetails",
                                             "%1: %2 in den Polreihen 1 und 4, %3 in den Äquatorreihen 2 und 3")
                     .arg(colorName(color))
                     .arg(counts[color].polar)
                     .arg(counts[color].equatorial);
    // The rule is added once after all wrong colours, not for each of them.
    if (!wrong.empty())
        lines << QCoreApplication::translate(
            "InvalidBallDetails", "Jede Farbe gehört zweimal in die Polreihen und zweimal in die Äquatorreihen.");
    return lines.join(QLatin1Char('\n'));
}
