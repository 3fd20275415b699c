// globulon-solve end to end, as a script would run it.
#include "child_process.h"
#include "fuzz/utf8_check.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string solveBin = GLOBULON_SOLVE_BIN;
const std::string shortScramble = "40123765540123760123765401237654";
const std::string shortSolution = "A_TLU.A_TL0.A_TLL.A_TLL.A_TLL.";

TEST(CliTest, SolvesFromArgumentAndStdin)
{
    const ChildResult fromArg = runChild(solveBin, {shortScramble});
    EXPECT_EQ(fromArg.exitStatus, 0);
    EXPECT_EQ(fromArg.out, shortSolution + "\n");
    EXPECT_EQ(fromArg.err, "");

    const ChildResult split = runChild(solveBin, {"40123765/54012376", "01237654", "01237654"});
    EXPECT_EQ(split.out, shortSolution + "\n");

    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-"}}) {
        const ChildResult fromStdin = runChild(solveBin, args, "4012 3765,5401 2376\n0123 7654/0123 7654\n");
        EXPECT_EQ(fromStdin.exitStatus, 0);
        EXPECT_EQ(fromStdin.out, shortSolution + "\n");
    }
}

TEST(CliTest, SolvedBallGivesAnEmptyLine)
{
    const ChildResult result = runChild(solveBin, {"--table", "01234567012345670123456701234567"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "\n0 - 99 01234567012345670123456701234567\n");
}

TEST(CliTest, TableHasOneLinePerStep)
{
    const ChildResult result = runChild(solveBin, {"--table", "24653401435345120607126765712370"});
    ASSERT_EQ(result.exitStatus, 0);
    std::istringstream lines(result.out);
    std::string solution;
    std::getline(lines, solution);
    EXPECT_EQ(solution, "A_TV2.A_TLU.A_TLU.A_TL1.A_TL3.A_TLU.A_TLU.A_TV2.A_TLL.A_TLL.");
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], "0 A_TV2 0 24653401435345120607126765712370");
    EXPECT_EQ(rows[1].substr(0, 9), "1 A_TLU 9");
    EXPECT_EQ(rows[10].substr(0, 8), "10 - 99 ");
}

TEST(CliTest, InvalidCountsNameEachWrongColour)
{
    // Tiles (0,1) and (1,6) exchanged: colour 1 and colour 6 are off.
    const ChildResult result = runChild(solveBin, {"06234567012345170123456701234567"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!\n"
              "Farbe 1 (org): 1 in den Polreihen 0 und 3, 3 in den Äquatorreihen 1 und 2; je 2 erforderlich.\n"
              "Farbe 6 (hgr): 3 in den Polreihen 0 und 3, 1 in den Äquatorreihen 1 und 2; je 2 erforderlich.\n");
}

// Each kind of bad input gets the whole of its message: what is wrong, where, and what is
// expected; nothing on standard output, exit status 2.
TEST(CliTest, BadInputAndBadOptions)
{
    const std::string usage = "Aufruf: globulon-solve [--table] [--verbose] [KONFIGURATION | -]\n"
                              "        globulon-solve --help | --version\n";
    const std::string separators = ": erlaubt sind die Farbcodes 0 bis 7, getrennt höchstens durch "
                                   "Leerzeichen, \"/\" oder \",\".\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"empty stdin", {}, "", "Keine Konfiguration angegeben (Standardeingabe): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"empty argument", {""}, "", "Keine Konfiguration angegeben (Argument): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"only separators", {" / , "}, "", "Keine Konfiguration angegeben (Argument): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"too few", {"0123"}, "", "Zu wenige Farbcodes (Argument): 4 statt 32.\n"},
        {"too few on stdin", {"-"}, "0123 4567\n", "Zu wenige Farbcodes (Standardeingabe): 8 statt 32.\n"},
        {"too many", {shortScramble, "5"}, "",
         "Zu viele Farbcodes: ein 33. Code an Stelle 34 (Argument); erwartet werden genau 32.\n"},
        {"megabytes on stdin", {}, std::string(8 << 20, '0'),
         "Zu viele Farbcodes: ein 33. Code an Stelle 33 (Standardeingabe); erwartet werden genau 32.\n"},
        {"code 8", {"01234568"}, "",
         "Ungültiger Farbcode '8' an Stelle 8 (Argument): erlaubt sind nur die Farbcodes 0 bis 7.\n"},
        {"code 9 on stdin", {}, "0123/9",
         "Ungültiger Farbcode '9' an Stelle 6 (Standardeingabe): erlaubt sind nur die Farbcodes 0 bis 7.\n"},
        {"letters", {"0123abc"}, "", "Ungültiges Zeichen 'a' an Stelle 5 (Argument)" + separators},
        {"place counts across arguments", {"0123", "x"}, "", "Ungültiges Zeichen 'x' an Stelle 6 (Argument)" + separators},
        {"negative number after --", {"--", "-1"}, "", "Ungültiges Zeichen '-' an Stelle 1 (Argument)" + separators},
        {"semicolon", {"0123;4567"}, "", "Ungültiges Zeichen ';' an Stelle 5 (Argument)" + separators},
        {"umlaut", {"0123ä"}, "", "Ungültiges Zeichen (Byte 0xC3) an Stelle 5 (Argument)" + separators},
        {"control byte on stdin", {"-"}, std::string("0\x01", 2),
         "Ungültiges Zeichen (Byte 0x01) an Stelle 2 (Standardeingabe)" + separators},
        {"endless blanks", {"-"}, std::string(4 << 20, ' '),
         "Eingabe zu lang: mehr als 65536 Zeichen (Standardeingabe); erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"huge argument", {std::string(100000, ',')}, "",
         "Eingabe zu lang: mehr als 65536 Zeichen (Argument); erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"unknown option", {"--fast"}, "", "unbekannte Option --fast\n" + usage},
        {"option with a value", {"--table=yes", shortScramble}, "", "unbekannte Option --table=yes\n" + usage},
        {"negative number", {"-1"}, "", "unbekannte Option -1\n" + usage},
        {"dash with config", {"-", "0123"}, "", "\"-\" und eine Konfiguration im Aufruf schließen einander aus\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult result = runChild(solveBin, c.args, c.input);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "globulon-solve: " + c.message);
        EXPECT_TRUE(isValidUtf8(result.err));
    }
}

// Colours 0 to 3 only in the polar rows, 4 to 7 only in the equatorial rows: every colour is named.
TEST(CliTest, InvalidCountsOfEveryColour)
{
    const ChildResult result = runChild(solveBin, {"00112233445566774455667700112233"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    std::string expected = "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!\n";
    const char* names[] = {"glb", "org", "rot", "lil", "hbl", "dbl", "hgr", "dgr"};
    for (int color = 0; color < 8; ++color) {
        const bool polar = color < 4;
        expected += "Farbe " + std::to_string(color) + " (" + names[color] + "): " + (polar ? "4" : "0")
                    + " in den Polreihen 0 und 3, " + (polar ? "0" : "4")
                    + " in den Äquatorreihen 1 und 2; je 2 erforderlich.\n";
    }
    EXPECT_EQ(result.err, expected);
}

TEST(CliTest, UnreadableStdinIsNotEmptyInput)
{
    const ChildResult result = runChild("/bin/sh", {"-c", "exec \"$0\" < /", solveBin});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "globulon-solve: Die Standardeingabe kann nicht gelesen werden: Is a directory.\n");
}

TEST(CliTest, HelpAndVersion)
{
    const ChildResult version = runChild(solveBin, {"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "globulon-solve 1.0.0.1\n");
    const ChildResult help = runChild(solveBin, {"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--table"), std::string::npos);
}

TEST(CliTest, VerboseWritesTheSolverDiagnostics)
{
    const ChildResult result = runChild(solveBin, {"--verbose", shortScramble});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, shortSolution + "\n");
    EXPECT_NE(result.err.find("obere beide nach links\n"), std::string::npos);
    EXPECT_NE(result.err.find("Qualitaet nach Durchlauf: 168\n"), std::string::npos);
}

} // namespace
