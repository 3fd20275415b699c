// SPDX-License-Identifier: GPL-3.0-or-later
// globulon-solve: the solver of the window program, for scripts and terminals.
#include "cli/config_reader.h"
#include "cli/fatal_report.h"
#include "cli/playback_table.h"
#include "cli/short_option.h"
#include "cli/short_solve_command.h"
#include "cli/status_line.h"
#include "cli/translate.h"
#include "model/configuration_check.h"
#include "solve/playback_guide.h"
#include "solve/solve_configuration.h"
#include "solve/visible_columns.h"
#include "translations/user_language.h"
#include "ui/words/step_words.h"

#include <QCoreApplication>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Reads the options and a ball, checks it, solves it and writes the solution to stdout, while
// messages go to stderr. Main first collects everything in Options, then readInput gets the 32
// codes from the arguments or from standard input. A ball with valid colour counts goes either to
// the short solver or to the normal search, and both hand a SolutionPlayback to writeSolution and,
// with --table, to writePlaybackTable. Bad calls and bad input end with status 2, a failed search
// or failed output with 1.
constexpr int exitBadInput = 2;

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for the translation tools. The lookup
// happens in cli::translate when the text is printed, so the context name there must be the same
// as here.
constexpr char usage[] = QT_TRANSLATE_NOOP(
    "GlobulonSolve",
    "Aufruf: globulon-solve [--steps] [--table] [--verbose] [KONFIGURATION | -]\n"
    "        globulon-solve --short[=SEKUNDEN] | --optimal[=SEKUNDEN] [--threads=N] [--steps]\n"
    "                       [--table] [KONFIGURATION | -]\n"
    "        globulon-solve --help | --version\n");

constexpr char help[] = QT_TRANSLATE_NOOP(
    "GlobulonSolve",
    "Löst den Ball: 4 Reihen zu 8 Spalten, 8 Farben zu je 4 Feldern.\n"
    "\n"
    "KONFIGURATION: die 32 Farbcodes 0 bis 7, Reihe 1 (oben) Spalte 1 bis 8, dann\n"
    "die Reihen 2, 3 und 4. Leerzeichen, \"/\" und \",\" dazwischen zählen nicht.\n"
    "Ohne KONFIGURATION oder mit \"-\" wird sie von der Standardeingabe gelesen.\n"
    "Farbcodes: 0 glb (gelb), 1 org (orange), 2 rot, 3 lil (lila), 4 hbl (hellblau),\n"
    "           5 dbl (dunkelblau), 6 hgr (hellgrün), 7 dgr (dunkelgrün)\n"
    "\n"
    "Ausgabe: die Lösung als eine Zeile, je Zug fünf Zeichen und \".\";\n"
    "eine leere Zeile für einen Ball, der schon gelöst ist. Die Züge:\n"
    "  A_TL0 bis A_TL3  Reihe 1 (oben) bis 4 um eine Spalte drehen: ihre sichtbaren\n"
    "                   Felder wandern nach rechts; A_TR0 bis A_TR3: nach links\n"
    "  A_TLU, A_TRU     die oberen beiden Reihen: nach rechts, nach links\n"
    "  A_TLL, A_TRL     die unteren beiden Reihen: nach rechts, nach links\n"
    "  A_TV0 bis A_TV3  eine Hälfte des Balls (vier Spalten) umdrehen, Achse 0 bis 3\n"
    "\n"
    "  --steps     statt der Zeile die Schritte, nummeriert, in Worten, so wie das\n"
    "              Fenster sie zeigt, von Ansicht 4 aus: welche Reihen wohin\n"
    "              wandern, welche Hälfte umzudrehen ist und, wenn das Fenster\n"
    "              die Ansicht dafür dreht, um wie viele Spalten der ganze Ball\n"
    "              vorher zu drehen ist; nichts für einen gelösten Ball\n"
    "  --table     danach eine Zeile je Schritt k von 0 bis zur Zugzahl:\n"
    "              k, der nächste Zug (\"-\" am Ende), die Ansicht (99 = keine)\n"
    "              und die 32 Felder nach k Zügen\n"
    "  --verbose   die Züge und die Qualität nach jedem Durchlauf auf stderr\n"
    "  --short[=SEKUNDEN]\n"
    "              statt dieser Lösung eine kurze, SEKUNDEN (1) lang gesucht\n"
    "  --optimal[=SEKUNDEN]\n"
    "              die kürzeste Lösung, bis zu SEKUNDEN (60) lang gesucht;\n"
    "              auf stderr, ob sie als kürzeste bewiesen ist\n"
    "  --threads=N der Beweis mit N Threads (Vorgabe: einer je Prozessorkern);\n"
    "              Lösung und Beweis sind dieselben\n"
    "  --help      diese Hilfe\n"
    "  --version   die Version\n"
    "\n"
    "Rückgabewerte: 0 gelöst, 1 Suche abgebrochen oder zu wenig Speicher,\n"
    "2 falsche Eingabe oder falscher Aufruf.\n");

// fromStdin is set by "-" and also when no configuration is given. configParts may hold several
// arguments, which together form one configuration.
struct Options {
    bool steps = false;
    bool table = false;
    bool verbose = false;
    bool fromStdin = false;
    ShortRequest shortRequest;
    std::vector<std::string> configParts;
};

// Returns the exit status, so that main can report and leave in one statement. The message must
// already be translated.
int usageError(const std::string& message)
{
    std::cerr << "globulon-solve: " << message << '\n' << cli::translate("GlobulonSolve", usage);
    return exitBadInput;
}

void reportInvalidCounts(const BallCells& cells)
{
    std::cerr << cli::translate("GlobulonSolve",
                                "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!")
              << '\n';
    // Polar and equatorial counts are shown apart because the total can hide the fault: 3 polar
    // and 1 equatorial cells make 4, yet miss the required 2 and 2.
    const ColorTileCounts counts = countColorTiles(cells);
    for (BallColor color : wrongColors(cells)) {
        const ColorTileCount& count = counts[color];
        std::cerr << cli::fillIn(cli::translate("GlobulonSolve",
                                                "Farbe %1 (%2): %3 in den Polreihen 1 und 4, %4 in den "
                                                "Äquatorreihen 2 und 3; je 2 erforderlich."),
                                 {std::to_string(color), colorShortName(color), std::to_string(count.polar),
                                  std::to_string(count.equatorial)})
                  << '\n';
    }
}

// The token line, or the steps in words as the window shows them from its first view.
void writeSolution(std::ostream& out, const SolutionPlayback& playback, bool steps)
{
    // The newline is written even if solutionText is empty, which gives the blank line the help
    // promises for a solved ball.
    if (!steps) {
        out << playback.solutionText << '\n';
        return;
    }
    out << stepListText(PlaybackGuide(playback, initialViewOffset).steps()).toStdString();
}

ConfigReadResult readInput(const Options& options)
{
    if (options.fromStdin) {
        ConfigReadResult result = readConfiguration(std::cin, cli::translate("GlobulonSolve", "Standardeingabe"));
        // A read error looks like the end of the input to the stream; say what it was.
        if (std::ferror(stdin)) {
            // Saved at once, since the calls that build the message may change errno. The read
            // error then replaces the parser's result, which could otherwise complain of too few
            // codes or even accept the input.
            const int error = errno;
            result.ok = false;
            result.error = cli::fillIn(
                cli::translate("GlobulonSolve", "Die Standardeingabe kann nicht gelesen werden: %1."),
                {std::strerror(error)});
        }
        return result;
    }
    // The blank after each part changes nothing for the parser, so 0123 4567 as two arguments
    // reads like "0123 4567" as one. Positions in error messages refer to this joined text.
    std::string joined;
    for (const std::string& part : options.configParts)
        joined += part + ' ';
    std::istringstream in(joined);
    return readConfiguration(in, cli::translate("GlobulonSolve", "Argument"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Qt takes the C library's locale from the environment; figures and system messages keep theirs.
    std::setlocale(LC_ALL, "C");
    // Set up before the option loop, because usage errors and the help in it already go through
    // cli::translate; as a named local it lasts until main returns.
    const UserLanguage language;

    Options options;
    bool codesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An empty argument counts as a configuration too, so a script that passes "" gets an
        // error message instead of a program waiting for standard input.
        if (codesOnly || arg.empty() || arg[0] != '-') {
            options.configParts.push_back(arg);
        } else if (arg == "--") {
            codesOnly = true;
        } else if (arg == "-") {
            options.fromStdin = true;
        } else if (arg == "--steps") {
            options.steps = true;
        } else if (arg == "--table") {
            options.table = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (std::string problem; readShortOption(arg, options.shortRequest, problem)
                   || readThreadsOption(arg, options.shortRequest, problem)) {
            // The two readers return true for an option that is theirs, even when its value is
            // bad; problem then says why. An argument that neither takes goes on to the branches
            // below.
            if (!problem.empty())
                return usageError(problem);
        } else if (arg == "--help" || arg == "-h") {
            // Leaves the loop at once, so what follows is not looked at: "--help --foo" prints the
            // help with status 0, while "--foo --help" ends with status 2.
            std::cout << cli::translate("GlobulonSolve", usage) << '\n' << cli::translate("GlobulonSolve", help);
            return 0;
        } else if (arg == "--version" || arg == "-V") {
            std::cout << "globulon-solve " << GLOBULON_VERSION << '\n';
            return 0;
        } else {
            return usageError(cli::fillIn(cli::translate("GlobulonSolve", "unbekannte Option %1"), {arg}));
        }
    }
    // Checked after the loop, so it holds whichever of the two came first in the call.
    if (options.fromStdin && !options.configParts.empty())
        return usageError(
            cli::translate("GlobulonSolve", "\"-\" und eine Konfiguration im Aufruf schließen einander aus"));
    if (options.configParts.empty())
        options.fromStdin = true;

    const ConfigReadResult input = readInput(options);
    if (!input.ok) {
        std::cerr << "globulon-solve: " << input.error << '\n';
        return exitBadInput;
    }
    // 32 readable codes need not make a valid ball; both solvers below get only cells that pass
    // this check.
    if (!checkConfiguration(input.cells)) {
        reportInvalidCounts(input.cells);
        return exitBadInput;
    }

    if (options.shortRequest.active()) {
        SolutionPlayback playback;
        // shortSolveFailure runs the lambda, which fills playback by reference, and returns an
        // empty text on success. After a failure playback may still be empty, so nothing of it is
        // written.
        if (const std::string failure = shortSolveFailure(
                [&] { playback = solveShortRequest(input.cells, options.shortRequest); });
            !failure.empty()) {
            std::cerr << "globulon-solve: " << failure << '\n';
            return 1;
        }
        writeSolution(std::cout, playback, options.steps);
        if (options.table)
            writePlaybackTable(std::cout, playback);
        // Output is buffered, so a full disk or a closed pipe may show only at the flush. Testing
        // the stream after it keeps a lost solution from ending with status 0.
        std::cout.flush();
        return std::cout ? 0 : 1;
    }

    // Declared before status, which is built from it, so that it is destroyed after it on every
    // way out.
    SearchProgress progress;
    SolveOptions solveOptions;
    solveOptions.verbose = options.verbose;
    std::optional<StatusLine> status;
    // Drawn only on a terminal, so a redirected stderr stays free of it, and not with --verbose,
    // whose lines go to stderr as well.
    if (!options.verbose && isatty(STDERR_FILENO)) {
        solveOptions.progress = &progress;
        status.emplace(progress);
    }
    const SolutionPlayback playback = solveConfiguration(input.cells, solveOptions);
    // The status line goes before anything else is written, or it would draw over it.
    status.reset();
    // A stopped search writes nothing to stdout, so a script never takes a partial result for a
    // solution.
    if (playback.fatalStop != FatalStop::none)
        return reportFatalStop(playback.fatalStop);

    writeSolution(std::cout, playback, options.steps);
    if (options.table)
        writePlaybackTable(std::cout, playback);
    // As in the short branch, the flush comes before the test, so that late write errors still
    // reach the exit status.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
