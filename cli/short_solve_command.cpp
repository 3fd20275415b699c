// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/short_solve_command.h"

#include "cli/translate.h"
#include "shortsolver/short_solver.h"
#include "shortsolver/table_cache.h"

#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

constexpr char clearLine[] = "\r\033[K";

void writeStatus(const std::string& text)
{
    const std::string line = clearLine + text;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

} // namespace

std::string tableStorageProblem(const LoadedTables& loaded)
{
    if (loaded.source != TableSource::memory)
        return {};
    if (loaded.file.empty())
        return cli::translate("GlobulonSolve",
                              "Kein Ordner für die Tabellen (HOME und XDG_CACHE_HOME fehlen); sie gelten nur für diesen Aufruf.");
    return cli::fillIn(cli::translate("GlobulonSolve",
                                      "Die Tabellen können nicht in %1 gespeichert werden (%2); sie gelten nur für diesen Aufruf."),
                       {loaded.file.string(), loaded.problem});
}

SolutionPlayback solveShortRequest(const BallCells& cells, const ShortRequest& request)
{
    const bool terminal = isatty(STDERR_FILENO);
    bool statusShown = false;
    const auto buildPercent = [&](int percent) {
        if (!terminal)
            return;
        writeStatus(cli::fillIn(cli::translate("GlobulonSolve", "Tabellen für kurze Lösungen werden berechnet: %1 %"),
                                {std::to_string(percent)}));
        statusShown = true;
    };
    const LoadedTables loaded = loadShortTables(defaultTableCacheFolder(), buildPercent);
    if (statusShown)
        writeStatus("");
    if (const std::string problem = tableStorageProblem(loaded); !problem.empty())
        std::cerr << "globulon-solve: " << problem << '\n';

    ShortSolveOptions options;
    options.seconds = request.seconds;
    options.aimForProof = request.mode == ShortRequest::Mode::optimal;
    if (terminal)
        options.progress = [&](const ShortSolveProgress& progress) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", progress.seconds);
            writeStatus(cli::fillIn(cli::translate("GlobulonSolve", "beste Lösung %1 Züge, Suchschranke %2, %3 s"),
                                    {std::to_string(progress.bestLength), std::to_string(progress.searchBound),
                                     seconds}));
            statusShown = true;
        };
    const ShortSolveResult result = solveShort(cells, loaded.tables, options);
    if (statusShown)
        writeStatus("");
    if (request.mode == ShortRequest::Mode::optimal) {
        if (result.proven)
            std::cerr << cli::translate("GlobulonSolve", "kürzeste Lösung, bewiesen") << '\n';
        else
            std::cerr << cli::fillIn(cli::translate("GlobulonSolve", "nicht bewiesen: mindestens %1 Züge"),
                                     {std::to_string(result.lowerBound)})
                      << '\n';
    }
    return playbackOfSolution(cells, result.solutionText);
}
