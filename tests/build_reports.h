// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How evenly a table build reports its per cent: the tests time each report in processor
// time, which a shared machine disturbs less than the clock.
#include "address_sanitizer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

inline double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// More per cent off the time that a build may report under the sanitizers: its shares are
// measured on the optimised build, and instrumented code spends its time otherwise (15 off
// where the optimised build stays within 12).
#ifdef GLOBULON_ASAN
inline constexpr int instrumentedSlack = 10;
#else
inline constexpr int instrumentedSlack = 0;
#endif

struct PercentReport {
    double seconds;
    int percent;
};

struct ReportSpread {
    double longestGap = 0; // seconds without a report, from start on
    int furthestOff = 0;   // per cent between a report and the share of the time gone by then
    bool neverFalls = true;
};

// The reports of a build that ran from start to end.
inline ReportSpread spreadOf(const std::vector<PercentReport>& reports, double start, double end)
{
    ReportSpread spread;
    double last = start;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (i > 0 && reports[i].percent < reports[i - 1].percent)
            spread.neverFalls = false;
        spread.longestGap = std::max(spread.longestGap, reports[i].seconds - last);
        last = reports[i].seconds;
        const int byTime = static_cast<int>(100 * (reports[i].seconds - start) / (end - start));
        spread.furthestOff = std::max(spread.furthestOff, std::abs(reports[i].percent - byTime));
    }
    return spread;
}
