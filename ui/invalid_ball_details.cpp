// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/invalid_ball_details.h"

#include "model/configuration_check.h"
#include "ui/color_names.h"

#include <QCoreApplication>
#include <QStringList>

QString invalidBallDetails(const BallCells& cells)
{
    QStringList lines;
    const ColorTileCount empty = countNotEntered(cells);
    if (const int notEnteredCells = empty.polar + empty.equatorial; notEnteredCells > 0)
        lines << QCoreApplication::translate("InvalidBallDetails", "Nicht eingegebene Felder: %1").arg(notEnteredCells);

    const std::vector<BallColor> wrong = wrongColors(cells);
    const ColorTileCounts counts = countColorTiles(cells);
    for (BallColor color : wrong)
        lines << QCoreApplication::translate("InvalidBallDetails",
                                             "%1: %2 in den Polreihen 1 und 4, %3 in den Äquatorreihen 2 und 3")
                     .arg(colorName(color))
                     .arg(counts[color].polar)
                     .arg(counts[color].equatorial);
    if (!wrong.empty())
        lines << QCoreApplication::translate("InvalidBallDetails",
                                             "Jede Farbe gehört zweimal in die Polreihen und zweimal in die Äquatorreihen.");
    return lines.join(QLatin1Char('\n'));
}
