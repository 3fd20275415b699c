// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/short_solve_command.h"

#include "cli/status_line.h"
#include "cli/translate.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/short_solver.h"
#include "shortsolver/table_cache.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// Carries one short-solve request from the tables to a playback: it loads or builds the tables,
// gives the solver its limits and callbacks, and replays the solution text from the given cells.
// Status text goes straight to the stderr descriptor, and every write begins with clearStatusLine,
// so it replaces the line before. StatusClearer remembers whether a line is on the screen; it has
// to be cleared before a message goes to std::cerr, or the message would be appended to the
// status. shortSolveFailure turns exceptions thrown by the function it is given into a text for
// the user.
void writeStatus(const std::string& text)
{
    const std::string line = clearStatusLine + text;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

// Clears the status line when it was drawn, also when the search ends by an exception.
class StatusClearer {
public:
    StatusClearer() = default;
    ~StatusClearer()
    {
        // Nothing is written unless something was drawn, so a redirected stderr receives no escape
        // sequences.
        if (shown)
            writeStatus("");
    }
    // A copy would carry its own shown flag, and its destructor could erase the line again after
    // the original was cleared.
    StatusClearer(const StatusClearer&) = delete;
    StatusClearer& operator=(const StatusClearer&) = delete;

    void draw(const std::string& text)
    {
        writeStatus(text);
        shown = true;
    }
    void clear()
    {
        if (shown)
            writeStatus("");
        // With the flag reset, the destructor and further calls write nothing until the next draw.
        shown = false;
    }

private:
    bool shown = false;
};

} // namespace

// Only tables that live in memory alone give a message. The order of the tests matters: a damaged
// or outdated file that could not be replaced comes first, then an empty path, which means there
// was no folder at all; what remains is a failed write, with its cause in problem.
std::string tableStorageProblem(const TableOrigin& loaded)
{
    if (loaded.source != TableSource::memory)
        return {};
    if (loaded.replaced)
        return cli::fillIn(cli::translate("GlobulonSolve",
                                          "Die Tabellendatei %1 ist beschädigt oder veraltet und kann "
                                          "nicht ersetzt werden (%2); die Tabellen gelten nur für "
                                          "diesen Aufruf."),
                           {loaded.file.string(), loaded.problem});
    if (loaded.file.empty())
        return cli::translate(
            "GlobulonSolve",
            "Kein Ordner für die Tabellen (HOME und XDG_CACHE_HOME fehlen); sie gelten nur für diesen Aufruf.");
    return cli::fillIn(
        cli::translate("GlobulonSolve",
                       "Die Tabellen können nicht in %1 gespeichert werden (%2); sie gelten nur für diesen Aufruf."),
        {loaded.file.string(), loaded.problem});
}

SolutionPlayback solveShortRequest(const BallCells& cells, const ShortRequest& request)
{
    // Asked once and used by all the drawing callbacks, so that stderr sent to a file gets
    // complete messages only.
    const bool terminal = isatty(STDERR_FILENO);
    if (const std::string relative = relativeCacheHome(); !relative.empty())
        std::cerr << "globulon-solve: "
                  << cli::fillIn(cli::translate("GlobulonSolve",
                                                "XDG_CACHE_HOME ist kein absoluter Pfad (%1) und wird übergangen."),
                                 {relative})
                  << '\n';
    // Declared ahead of the loading and the search, so that its destructor erases the line when
    // either of them throws and the stack unwinds.
    StatusClearer status;
    const auto buildPercent = [&](int percent) {
        if (terminal)
            status.draw(
                cli::fillIn(cli::translate("GlobulonSolve", "Tabellen für kurze Lösungen werden berechnet: %1 %"),
                            {std::to_string(percent)}));
    };
    const LoadedTables loaded = loadShortTables(defaultTableCacheFolder(), buildPercent);
    status.clear();
    if (const std::string problem = tableStorageProblem(loaded); !problem.empty())
        std::cerr << "globulon-solve: " << problem << '\n';

    ShortSolveOptions options;
    options.seconds = request.seconds;
    options.aimForProof = request.mode == ShortRequest::Mode::optimal;
    options.threads = request.threads;
    // Read or built only when the proof gets that far.
    std::optional<LoadedFlipCounts> flipCounts;
    // The callback is set for --optimal only. It captures local variables by reference, so it must
    // not be called after this function has returned.
    if (options.aimForProof)
        options.flipCounts = [&]() -> const FlipCountTable* {
            const auto flipCountPercent = [&](int percent) {
                if (terminal)
                    status.draw(
                        cli::fillIn(cli::translate("GlobulonSolve", "Tabelle für den Beweis wird berechnet: %1 %"),
                                    {std::to_string(percent)}));
            };
            flipCounts = loadFlipCounts(defaultTableCacheFolder(), flipCountPercent);
            status.clear();
            if (const std::string problem = tableStorageProblem(*flipCounts); !problem.empty())
                std::cerr << "globulon-solve: " << problem << '\n';
            // The pointer leads into flipCounts, which is declared outside the lambda so that the
            // table lasts until solveShort is done. Another call would assign a new table over the
            // one already handed out.
            return &flipCounts->table;
        };
    // Without a terminal, options.progress keeps its default and no status text is put together.
    if (terminal)
        options.progress = [&](const ShortSolveProgress& progress) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", progress.seconds);
            status.draw(
                cli::fillIn(cli::translate("GlobulonSolve", "beste Lösung %1 Züge, Suchschranke %2, %3 s"),
                            {std::to_string(progress.bestLength), std::to_string(progress.searchBound), seconds}));
        };
    const ShortSolveResult result = solveShort(cells, loaded.tables, options);
    // Takes the last progress text away before the verdict below or the caller's own output
    // appears.
    status.clear();
    // Only --optimal reports on the proof; --short prints no verdict, whatever result holds. The
    // unproven case names the lower bound, so the user can compare it with the length found.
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

// std::bad_alloc derives from std::exception, so the general handler has to stay last or it would
// take over the message about memory. A thrown object that matches none of the three handlers
// passes on to the caller.
std::string shortSolveFailure(const std::function<void()>& solve)
{
    try {
        solve();
        return {};
    } catch (const std::bad_alloc&) {
        return cli::translate("GlobulonSolve", "Zu wenig Speicher für die kurze Lösung.");
    } catch (const TablesNotAsPinned&) {
        return cli::translate("GlobulonSolve",
                              "Die Tabellen für kurze Lösungen weichen von den erwarteten ab; das Programm ist "
                              "fehlerhaft gebaut.");
    } catch (const std::exception& error) {
        return cli::fillIn(cli::translate("GlobulonSolve", "Interner Fehler der kurzen Lösung: %1."), {error.what()});
    }
}
