// SPDX-License-Identifier: GPL-3.0-or-later
// globulon-solve --short and --optimal end to end, with a cache folder of the build tree.
#include "address_sanitizer.h"
#include "ball_samples.h"
#include "child_process.h"
#include "cli/short_solve_command.h"
#include "model/notation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include <cstdlib>
#include <new>
#include <stdexcept>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the solver as a child process and judges its short and optimal answers by replaying them on
// a BallState, because the moves found may differ between runs while their validity may not. The
// calls that need tables go through solve, which points them to one shared cache folder so that
// they need not each build the tables. The last two tests call the message functions directly, for
// failures that are hard to bring about from outside.
const std::string solveBin = GLOBULON_SOLVE_BIN;

// German texts are expected: the user's language variables are not passed on.
[[maybe_unused]] const bool germanByDefault = [] {
    // Runs while the globals are set up, before the first test; the children inherit the
    // environment left here.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(name);
    return true;
}();
const fs::path sharedCache = GLOBULON_TEST_CACHE_HOME;

ChildResult solveWithCache(const fs::path& cacheHome, std::vector<std::string> args, const std::string& input = "")
{
    // env sets the variable for the child alone and then starts the solver, so the test's own
    // environment stays as it is. The two entries must stand before the options, as env takes the
    // first word without an equals sign as the program.
    args.insert(args.begin(), {"XDG_CACHE_HOME=" + cacheHome.string(), solveBin});
    return runChild("/usr/bin/env", args, input);
}

ChildResult solve(std::vector<std::string> args, const std::string& input = "")
{
    return solveWithCache(sharedCache, std::move(args), input);
}

// Replays a solution line on the given ball. An empty text is valid for a ball that is already
// solved.
bool solves(const std::string& digits, const std::string& text)
{
    BallState ball;
    ball.cells = cellsOf(digits);
    for (std::size_t n = 0; n < text.size() / entryLength; ++n)
        ball.performOp(parseOp(text, static_cast<int>(n)));
    // The loop above skips an incomplete last entry, so the length is checked here. accepted stays
    // false after one refused move, so it covers the whole sequence, and a quality of 168 also
    // allows a solved ball that is turned as a whole.
    return text.size() % entryLength == 0 && ball.accepted && ball.quality() == 168;
}

std::string firstLine(const std::string& out)
{
    // Without a line break find returns npos, and substr then gives the whole text.
    return out.substr(0, out.find('\n'));
}

TEST(CliShortTest, ShortAnswersReplayAndMakeATable)
{
    // A fixed seed gives the same random numbers in each run, so a failing ball can be met again.
    std::mt19937_64 random(17);
    for (int trial = 0; trial < 3; ++trial) {
        const std::string digits = digitsOf(randomValidCells(random));
        SCOPED_TRACE(digits);
        const ChildResult result = solve({"--short=0.2", "--table", digits});
        ASSERT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.err, "");
        const std::string solution = firstLine(result.out);
        EXPECT_TRUE(solves(digits, solution));
        std::istringstream lines(result.out);
        std::vector<std::string> rows;
        for (std::string line; std::getline(lines, line);)
            rows.push_back(line);
        const std::size_t steps = solution.size() / entryLength;
        // One solution line, one table row for each position before a move, and one for the solved
        // end.
        ASSERT_EQ(rows.size(), steps + 2);
        EXPECT_EQ(rows[1].substr(0, 8), "0 " + solution.substr(0, 5) + " ");
        // The 6 is the length of " - 99 ", so the comparison also fits step counts of two digits:
        // for 12 moves it covers 8 characters.
        EXPECT_EQ(rows.back().substr(0, std::to_string(steps).size() + 6), std::to_string(steps) + " - 99 ");
    }
}

// --steps with a short answer: one numbered line per move of the same answer, which the
// table after it lists; a flip's line names the half to turn over.
TEST(CliShortTest, StepsOfAShortAnswer)
{
    const ChildResult result = solve({"--short=0.2", "--steps", "--table", "24653401435345120607126765712370"});
    ASSERT_EQ(result.exitStatus, 0);
    std::istringstream lines(result.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_FALSE(rows.empty());
    // The table's last line: the number of moves, "-", 99.
    const std::size_t moves = std::stoul(rows.back().substr(0, rows.back().find(' ')));
    ASSERT_GT(moves, 0u);
    // With --steps the solution line is left out: one step line per move, then a table row per
    // move and the closing row. Ten moves give 10 + 11 = 21 lines, and the table row for step 1 is
    // rows[10].
    ASSERT_EQ(rows.size(), 2 * moves + 1);
    for (std::size_t k = 0; k < moves; ++k) {
        const std::string& step = rows[k];
        const std::string& table = rows[moves + k];
        // Includes the dot and the blank, so that step 1 is not mistaken for step 10.
        EXPECT_EQ(step.substr(0, std::to_string(k + 1).size() + 2), std::to_string(k + 1) + ". ") << step;
        const bool flip = table.find(" A_TV") != std::string::npos;
        EXPECT_EQ(step.find("Hälfte umdrehen") != std::string::npos, flip) << step << " / " << table;
    }
}

TEST(CliShortTest, OptimalSaysWhetherProven)
{
    // Five moves for the solve command; two are enough.
    const std::string near = "40123765540123760123765401237654";
    const ChildResult proven = solve({"--optimal", near});
    EXPECT_EQ(proven.exitStatus, 0);
    EXPECT_EQ(proven.err, "kürzeste Lösung, bewiesen\n");
    EXPECT_TRUE(solves(near, firstLine(proven.out)));
    // A_TR1 makes row 1 equal to row 0 (40123765), and A_TLL then brings rows 2 and 3 to the same
    // order. The plain solver needs five moves for this ball, so fewer entries show that the
    // optimal search was used.
    EXPECT_LT(firstLine(proven.out).size(), 5u * entryLength);

    std::mt19937_64 random(19);
    const std::string far = digitsOf(randomValidCells(random));
    // A hundredth of a second is too short for a proof on this ball. The call must still succeed
    // with a valid solution and give the lower bound reached so far on standard error.
    const ChildResult open = solve({"--optimal=0.01", far});
    EXPECT_EQ(open.exitStatus, 0);
    // regex_match needs the whole text to fit, so a further line of messages would fail too. The
    // pattern admits bounds from 0 to 19.
    EXPECT_TRUE(std::regex_match(open.err, std::regex("nicht bewiesen: mindestens 1?[0-9] Züge\n"))) << open.err;
    EXPECT_TRUE(solves(far, firstLine(open.out)));

    const ChildResult solved = solve({"--optimal", "01234567012345670123456701234567"});
    EXPECT_EQ(solved.out, "\n");
    EXPECT_EQ(solved.err, "kürzeste Lösung, bewiesen\n");
}

TEST(CliShortTest, BadSecondsAndBadInput)
{
    const std::string ball = "40123765540123760123765401237654";
    // Covers both sides of the range (0 is excluded, 100000 is above 86400) and forms that a
    // lenient number parser would take, such as an exponent, a lone dot or nan.
    for (const std::string option : {"--short=0", "--short=-1", "--short=abc", "--optimal=", "--short=1e3",
                                     "--optimal=100000", "--short=.", "--optimal=nan"}) {
        const ChildResult result = solve({option, ball});
        EXPECT_EQ(result.exitStatus, 2) << option;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(firstLine(result.err),
                  "globulon-solve: ungültige Sekundenzahl in " + option + ": erwartet wird eine Zahl über 0 bis 86400");
    }
    const ChildResult both = solve({"--short", "--optimal=3", ball});
    EXPECT_EQ(both.exitStatus, 2);
    EXPECT_EQ(firstLine(both.err), "globulon-solve: --short und --optimal schließen einander aus");

    // Bad input gets the messages and exit status of the plain call.
    for (const std::vector<std::string>& input :
         {std::vector<std::string>{"0123"}, {"06234567012345170123456701234567"}, {"0123x"}, {"-", "1"}}) {
        // The plain call supplies the expected text, so this test need not be changed when a
        // message is reworded; cli_test holds the wording itself.
        const ChildResult plain = runChild(solveBin, input);
        std::vector<std::string> withShort{"--short"};
        withShort.insert(withShort.end(), input.begin(), input.end());
        const ChildResult viaShort = solve(withShort);
        EXPECT_EQ(viaShort.exitStatus, plain.exitStatus);
        EXPECT_EQ(viaShort.err, plain.err);
        EXPECT_EQ(viaShort.out, "");
    }
}

// The improving phase runs by the clock, so the answers may differ; their length and the
// proof may not.
TEST(CliShortTest, ThreadsGiveTheSameProof)
{
    const std::string ball = "10760122650124072374653175433456"; // thirteen moves at least
    for (const std::string threads : {"--threads=1", "--threads=2", "--threads=4"}) {
        const ChildResult result = solve({threads, "--optimal", ball});
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.err, "kürzeste Lösung, bewiesen\n");
        EXPECT_TRUE(solves(ball, firstLine(result.out)));
        // Thirteen is the proven minimum, so the length has to be the same for each thread count,
        // whichever moves are found.
        EXPECT_EQ(firstLine(result.out).size(), 13u * entryLength) << threads;
    }
    // 0 and 257 lie just outside the permitted range of 1 to 256.
    for (const std::string option :
         {"--threads=0", "--threads=257", "--threads=", "--threads=x", "--threads=2.5", "--threads=-1"}) {
        const ChildResult bad = solve({"--optimal", option, ball});
        EXPECT_EQ(bad.exitStatus, 2) << option;
        EXPECT_EQ(firstLine(bad.err),
                  "globulon-solve: ungültige Anzahl in " + option + ": erwartet wird eine ganze Zahl von 1 bis 256");
    }
}

// A relative XDG_CACHE_HOME is passed over, as the base directory rules say, and named.
TEST(CliShortTest, RelativeCacheHomeIsNamed)
{
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path home = fs::temp_directory_path() / ("globulon-relative-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    fs::create_directory_symlink(sharedCache, home / ".cache"); // the tables of the other tests
    const ChildResult result = runChild(
        "/usr/bin/env",
        {"XDG_CACHE_HOME=cache", "HOME=" + home.string(), solveBin, "--short=0.1", "40123765540123760123765401237654"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "globulon-solve: XDG_CACHE_HOME ist kein absoluter Pfad (cache) und wird übergangen.\n");
    EXPECT_TRUE(solves("40123765540123760123765401237654", firstLine(result.out)));
    // remove_all deletes the link and does not follow it, so the shared tables survive.
    fs::remove_all(home);
}

// Memory that runs out while the tables are read gives one line and status 1, not an abort.
TEST(CliShortTest, TooLittleMemoryGivesOneLine)
{
#ifdef GLOBULON_ASAN
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // 120 MB of address space: enough to start, not for the tables (about 180 MB to read).
    const ChildResult result = runChild("/bin/sh",
                                        {"-c",
                                         "ulimit -v 120000 && exec env XDG_CACHE_HOME=\"$0\" \"$1\" --short \"$2\"",
                                         sharedCache.string(), solveBin, "40123765540123760123765401237654"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "globulon-solve: Zu wenig Speicher für die kurze Lösung.\n");
    EXPECT_EQ(result.out, "");
}

TEST(CliShortMessageTest, FailuresOfTheShortSolve)
{
    // The function runs the callable it is given and turns what it throws into a message; empty
    // text means that nothing was thrown.
    EXPECT_EQ(shortSolveFailure([] {}), "");
    EXPECT_EQ(shortSolveFailure([] { throw std::bad_alloc(); }), "Zu wenig Speicher für die kurze Lösung.");
    EXPECT_EQ(shortSolveFailure([] { throw TablesNotAsPinned(); }),
              "Die Tabellen für kurze Lösungen weichen von den erwarteten ab; das Programm ist fehlerhaft gebaut.");
    EXPECT_EQ(shortSolveFailure([] { throw std::length_error("end game table full"); }),
              "Interner Fehler der kurzen Lösung: end game table full.");
}

// Tables that could not be stored get one line that says where and why; tables read or
// stored get none. (The cache itself is tested in table_cache_test.)
TEST(CliShortMessageTest, TablesThatCannotBeStored)
{
    // One object is changed from case to case, so each expectation depends on the fields set
    // before it.
    LoadedTables loaded;
    loaded.source = TableSource::cache;
    EXPECT_EQ(tableStorageProblem(loaded), "");
    loaded.source = TableSource::built;
    EXPECT_EQ(tableStorageProblem(loaded), "");
    loaded.source = TableSource::memory;
    loaded.file = "/home/u/.cache/globulon/short-tables.bin";
    loaded.problem = "Read-only file system";
    EXPECT_EQ(tableStorageProblem(loaded),
              "Die Tabellen können nicht in /home/u/.cache/globulon/short-tables.bin "
              "gespeichert werden (Read-only file system); sie gelten nur für diesen "
              "Aufruf.");
    loaded.replaced = true;
    EXPECT_EQ(tableStorageProblem(loaded),
              "Die Tabellendatei /home/u/.cache/globulon/short-tables.bin ist beschädigt "
              "oder veraltet und kann nicht ersetzt werden (Read-only file system); die "
              "Tabellen gelten nur für diesen Aufruf.");
    // With no file name there was no folder to write to. problem is still set from above but does
    // not appear in this message, and replaced has to go back to false to leave the case before.
    loaded.replaced = false;
    loaded.file.clear();
    EXPECT_EQ(tableStorageProblem(loaded),
              "Kein Ordner für die Tabellen (HOME und XDG_CACHE_HOME fehlen); sie gelten nur für diesen Aufruf.");
}

} // namespace
