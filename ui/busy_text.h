// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/search_jobs.h"

#include <QString>

#include <chrono>

enum class SearchKind {
    solve,         // "Lösung berechnen!"
    shortSolve,    // "Kurze Lösung"
    shortestSolve, // "Kürzeste Lösung"
};

// The busy label while a search runs: what runs and for how long; while the tables of the
// short search are built for the first time, how far that has come in per cent (0 to 100,
// or noTablePercent). Short enough for the label's one line, but for the proof's and the
// table build's texts, which take two.
QString busyLabelText(SearchKind kind, std::chrono::milliseconds elapsed, int tablePercent = noTablePercent);

// The elapsed time as a clock shows it: "0:07", "2:05", from an hour on "1:02:05".
QString elapsedText(std::chrono::milliseconds elapsed);
