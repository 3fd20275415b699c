// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busy_text.h"

#include <QCoreApplication>

// Builds the label text for a running search: table progress in per cent, or the kind of search
// with a clock of the elapsed time.
QString elapsedText(std::chrono::milliseconds elapsed)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    const QString minutesSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Minutes stay unpadded below an hour; above it they are padded to five characters, so 3725 s
    // gives 2:05 first, then 1:02:05.
    if (seconds < 3600)
        return minutesSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesSeconds.rightJustified(5, QLatin1Char('0')));
}

QString busyLabelText(SearchKind kind, std::chrono::milliseconds elapsed, int tablePercent)
{
    // A given percentage takes the place of the clock, except for solve, which ignores it.
    if (kind != SearchKind::solve && tablePercent != noTablePercent)
        return QCoreApplication::translate("BusyLabel", "Tabellen vorbereiten (einmalig) %1 %").arg(tablePercent);
    if (kind == SearchKind::shortSolve)
        return QCoreApplication::translate("BusyLabel", "Kurze Lösung %1").arg(elapsedText(elapsed));
    if (kind == SearchKind::shortestSolve)
        return QCoreApplication::translate("BusyLabel", "Kürzeste Lösung %1").arg(elapsedText(elapsed));
    return QCoreApplication::translate("BusyLabel", "Lösung %1").arg(elapsedText(elapsed));
}
