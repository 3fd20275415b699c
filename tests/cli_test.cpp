// SPDX-License-Identifier: GPL-3.0-or-later
// globulon-solve end to end, as a script would run it.
#include "child_process.h"
#include "fuzz/utf8_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Runs the solver as a child process and compares its exit status, standard output and standard
// error with fixed texts, for good input, bad input, options and languages. Calls without a
// language of their own go straight through runChild and expect German, which works because the
// language variables are cleared before the first test. runWithLanguage sets them for one call and
// clears them again, so the tests do not depend on their order. Solutions of the plain solver are
// compared word for word, which makes a changed search result show up here as well.
const std::string solveBin = GLOBULON_SOLVE_BIN;

// The user's language picks the texts; the cases here expect German unless they set another.
const char* const languageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
// The value itself is not needed; the initialiser runs for its effect on the environment, before
// the tests start.
[[maybe_unused]] const bool germanByDefault = [] {
    for (const char* name : languageVariables)
        unsetenv(name);
    return true;
}();

// Runs the solver with the language variables set as given ("" leaves one unset).
ChildResult runWithLanguage(const std::vector<std::string>& language, const std::vector<std::string>& args,
                            const std::string& input = "")
{
    // The entries match languageVariables by position, so language may hold at most four of them.
    for (std::size_t i = 0; i < language.size(); ++i)
        if (!language[i].empty())
            setenv(languageVariables[i], language[i].c_str(), 1);
    ChildResult result = runChild(solveBin, args, input);
    // The variables were set in the test program itself so that the child inherits them. They are
    // removed and not restored, because unset is the state the other tests expect.
    for (const char* name : languageVariables)
        unsetenv(name);
    return result;
}
const std::string shortScramble = "40123765540123760123765401237654";
// A_TLU and A_TL0 bring rows 0 and 1 to 65401237, and three times A_TLL brings rows 2 and 3 from
// 01237654 to the same order.
const std::string shortSolution = "A_TLU.A_TL0.A_TLL.A_TLL.A_TLL.";

TEST(CliTest, SolvesFromArgumentAndStdin)
{
    const ChildResult fromArg = runChild(solveBin, {shortScramble});
    EXPECT_EQ(fromArg.exitStatus, 0);
    EXPECT_EQ(fromArg.out, shortSolution + "\n");
    EXPECT_EQ(fromArg.err, "");

    // The arguments are read as one configuration, so a ball may be split between them at will,
    // with or without separators.
    const ChildResult split = runChild(solveBin, {"40123765/54012376", "01237654", "01237654"});
    EXPECT_EQ(split.out, shortSolution + "\n");

    // No argument at all and a single "-" both mean standard input. The text mixes blanks, commas,
    // slashes and line breaks to show that these are passed over.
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
    // The empty first line is the solution with no moves. The table still has its closing row,
    // with "-" in place of a move.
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
    // Ten moves make eleven rows: a row shows the position before its move, and the last one the
    // solved ball.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], "0 A_TV2 0 24653401435345120607126765712370");
    // Stops after the first digit of the third column, so the rest of that number is left open.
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
              "Farbe 1 (org): 1 in den Polreihen 1 und 4, 3 in den Äquatorreihen 2 und 3; je 2 erforderlich.\n"
              "Farbe 6 (hgr): 3 in den Polreihen 1 und 4, 1 in den Äquatorreihen 2 und 3; je 2 erforderlich.\n");
}

// Each kind of bad input gets the whole of its message: what is wrong, where, and what is
// expected; nothing on standard output, exit status 2.
TEST(CliTest, BadInputAndBadOptions)
{
    const std::string usage =
        "Aufruf: globulon-solve [--steps] [--table] [--verbose] [KONFIGURATION | -]\n"
        "        globulon-solve --short[=SEKUNDEN] | --optimal[=SEKUNDEN] [--threads=N] [--steps]\n"
        "                       [--table] [KONFIGURATION | -]\n"
        "        globulon-solve --help | --version\n";
    // Shared by the cases with a foreign character. The digits 8 and 9 get a message of their own,
    // because they look like colour codes but are out of range.
    const std::string separators = ": erlaubt sind die Farbcodes 0 bis 7, getrennt höchstens durch "
                                   "Leerzeichen, \"/\" oder \",\".\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string message;
    };
    // Places count from 1 and include separators, and the step from one argument to the next
    // counts as one more character. So the extra "5" after a 32-character argument is at place 34,
    // while the 33rd zero on standard input is at place 33. A byte that cannot be printed by
    // itself is shown in hex: the first of the two bytes of "ä" is 0xC3. Input of nothing but
    // separators is cut off by its length, since no surplus code would ever end it.
    const Case cases[] = {
        {"empty stdin",
         {},
         "",
         "Keine Konfiguration angegeben (Standardeingabe): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"empty argument",
         {""},
         "",
         "Keine Konfiguration angegeben (Argument): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"only separators",
         {" / , "},
         "",
         "Keine Konfiguration angegeben (Argument): erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"too few", {"0123"}, "", "Zu wenige Farbcodes (Argument): 4 statt 32.\n"},
        {"too few on stdin", {"-"}, "0123 4567\n", "Zu wenige Farbcodes (Standardeingabe): 8 statt 32.\n"},
        {"too many",
         {shortScramble, "5"},
         "",
         "Zu viele Farbcodes: ein 33. Code an Stelle 34 (Argument); erwartet werden genau 32.\n"},
        {"megabytes on stdin",
         {},
         std::string(8 << 20, '0'),
         "Zu viele Farbcodes: ein 33. Code an Stelle 33 (Standardeingabe); erwartet werden genau 32.\n"},
        {"code 8",
         {"01234568"},
         "",
         "Ungültiger Farbcode '8' an Stelle 8 (Argument): erlaubt sind nur die Farbcodes 0 bis 7.\n"},
        {"code 9 on stdin",
         {},
         "0123/9",
         "Ungültiger Farbcode '9' an Stelle 6 (Standardeingabe): erlaubt sind nur die Farbcodes 0 bis 7.\n"},
        {"letters", {"0123abc"}, "", "Ungültiges Zeichen 'a' an Stelle 5 (Argument)" + separators},
        {"place counts across arguments",
         {"0123", "x"},
         "",
         "Ungültiges Zeichen 'x' an Stelle 6 (Argument)" + separators},
        {"negative number after --", {"--", "-1"}, "", "Ungültiges Zeichen '-' an Stelle 1 (Argument)" + separators},
        {"semicolon", {"0123;4567"}, "", "Ungültiges Zeichen ';' an Stelle 5 (Argument)" + separators},
        {"umlaut", {"0123ä"}, "", "Ungültiges Zeichen (Byte 0xC3) an Stelle 5 (Argument)" + separators},
        {"control byte on stdin",
         {"-"},
         std::string("0\x01", 2),
         "Ungültiges Zeichen (Byte 0x01) an Stelle 2 (Standardeingabe)" + separators},
        {"endless blanks",
         {"-"},
         std::string(4 << 20, ' '),
         "Eingabe zu lang: mehr als 65536 Zeichen (Standardeingabe); erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"huge argument",
         {std::string(100000, ',')},
         "",
         "Eingabe zu lang: mehr als 65536 Zeichen (Argument); erwartet werden 32 Farbcodes 0 bis 7.\n"},
        {"unknown option", {"--fast"}, "", "unbekannte Option --fast\n" + usage},
        {"option with a value", {"--table=yes", shortScramble}, "", "unbekannte Option --table=yes\n" + usage},
        {"negative number", {"-1"}, "", "unbekannte Option -1\n" + usage},
        {"dash with config",
         {"-", "0123"},
         "",
         "\"-\" und eine Konfiguration im Aufruf schließen einander aus\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the input of several megabytes the solver may stop reading long before the end;
        // runChild takes the failed write as the end of the input, so the case does not hang or
        // abort.
        const ChildResult result = runChild(solveBin, c.args, c.input);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        // Compares the whole text, so an additional line or a missing usage block fails as well.
        EXPECT_EQ(result.err, "globulon-solve: " + c.message);
        // Guards the hex form for odd bytes: half of an umlaut copied into the message would make
        // it invalid.
        EXPECT_TRUE(isValidUtf8(result.err));
    }
}

// Colours 0 to 3 only in the polar rows, 4 to 7 only in the equatorial rows: every colour is named.
TEST(CliTest, InvalidCountsOfEveryColour)
{
    // Colour 0 stands twice in the first row and twice in the last, so it has 4 in the polar rows
    // and 0 in the others; for colour 4 it is the reverse. The number of codes is right, so just
    // the check of the spread can reject this ball.
    const ChildResult result = runChild(solveBin, {"00112233445566774455667700112233"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    std::string expected = "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!\n";
    // The index is the colour code. These short names stay the same in the English messages.
    const char* names[] = {"glb", "org", "rot", "lil", "hbl", "dbl", "hgr", "dgr"};
    for (int color = 0; color < 8; ++color) {
        const bool polar = color < 4;
        expected += "Farbe " + std::to_string(color) + " (" + names[color] + "): " + (polar ? "4" : "0")
            + " in den Polreihen 1 und 4, " + (polar ? "0" : "4")
            + " in den Äquatorreihen 2 und 3; je 2 erforderlich.\n";
    }
    EXPECT_EQ(result.err, expected);
}

TEST(CliTest, UnreadableStdinIsNotEmptyInput)
{
    // The shell opens the root directory as standard input. Opening it for reading works, but
    // reading from it fails, which sets this case apart from an input that is merely empty.
    const ChildResult result = runChild("/bin/sh", {"-c", "exec \"$0\" < /", solveBin});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "globulon-solve: Die Standardeingabe kann nicht gelesen werden: Is a directory.\n");
}

TEST(CliTest, HelpAndVersion)
{
    const ChildResult version = runChild(solveBin, {"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // The version line is compared in full, so this expectation has to change together with the
    // program's version.
    EXPECT_EQ(version.out, "globulon-solve 1.0.0.1\n");
    const ChildResult help = runChild(solveBin, {"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--table"), std::string::npos);
}

TEST(CliTest, VerboseWritesTheSolverDiagnostics)
{
    const ChildResult result = runChild(solveBin, {"--verbose", shortScramble});
    EXPECT_EQ(result.exitStatus, 0);
    // The diagnostics go to standard error, so a script that reads the solution sees the same
    // output as without the option.
    EXPECT_EQ(result.out, shortSolution + "\n");
    EXPECT_NE(result.err.find("obere beide nach links\n"), std::string::npos);
    EXPECT_NE(result.err.find("Qualitaet nach Durchlauf: 168\n"), std::string::npos);
}

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG in the order Qt weighs them: German where German is
// asked for or no language is set, English for any other language.
TEST(CliTest, TextsFollowTheUserLanguage)
{
    const std::string english = "globulon-solve: unknown option --fast\n";
    const std::string german = "globulon-solve: unbekannte Option --fast\n";
    struct Case {
        std::vector<std::string> language; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        // Refers to one of the two texts above, which outlive the table.
        const std::string& expected;
    };
    // The later cases set two variables against each other: LC_ALL and LC_MESSAGES win over LANG,
    // and LANGUAGE does too. LANGUAGE may be a list, tried from the left: for "fr:de" there are no
    // French texts, so German is taken, although LANG asks for English. French alone ends in
    // English, while C and POSIX count as no language and give German.
    const Case cases[] = {
        {{"", "", "", ""}, german},
        {{"", "", "", "C"}, german},
        {{"", "", "", "POSIX"}, german},
        {{"", "", "", "C.UTF-8"}, german},
        {{"", "", "", "de_DE.UTF-8"}, german},
        {{"", "", "", "de_AT.UTF-8"}, german},
        {{"", "", "", "en_US.UTF-8"}, english},
        {{"", "", "", "fr_FR.UTF-8"}, english},
        {{"", "en_GB.UTF-8", "", "de_DE.UTF-8"}, english},
        {{"", "de_CH.UTF-8", "", "en_US.UTF-8"}, german},
        {{"", "", "en_US.UTF-8", "de_DE.UTF-8"}, english},
        {{"en", "", "", "de_DE.UTF-8"}, english},
        {{"fr:de", "", "", "en_US.UTF-8"}, german},
        {{"fr:en", "", "", "de_DE.UTF-8"}, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language[0] + "|" + c.language[1] + "|" + c.language[2] + "|" + c.language[3]);
        const ChildResult result = runWithLanguage(c.language, {"--fast"});
        EXPECT_EQ(result.exitStatus, 2);
        // The usage text follows the first line, so only the beginning is compared.
        EXPECT_EQ(result.err.substr(0, c.expected.size()), c.expected);
    }
}

TEST(CliTest, EnglishMessagesAndHelp)
{
    const std::vector<std::string> english = {"", "", "", "en_US.UTF-8"};
    const std::string usage = "Usage: globulon-solve [--steps] [--table] [--verbose] [CONFIGURATION | -]\n"
                              "       globulon-solve --short[=SECONDS] | --optimal[=SECONDS] [--threads=N] [--steps]\n"
                              "                      [--table] [CONFIGURATION | -]\n"
                              "       globulon-solve --help | --version\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string err;
    };
    // A selection of the German cases with the same positions and counts, so that the numbers put
    // into the translated texts are checked too. The message on wrong colour counts is the one
    // here without the program name in front.
    const Case cases[] = {
        {"unknown option", {"--fast"}, "", "globulon-solve: unknown option --fast\n" + usage},
        {"dash with config",
         {"-", "0123"},
         "",
         "globulon-solve: \"-\" and a configuration on the command line exclude each other\n" + usage},
        {"empty stdin",
         {},
         "",
         "globulon-solve: No configuration given (standard input): 32 colour codes 0 to 7 are expected.\n"},
        {"too few", {"0123"}, "", "globulon-solve: Too few colour codes (argument): 4 instead of 32.\n"},
        {"code 8",
         {"01234568"},
         "",
         "globulon-solve: Invalid colour code '8' at position 8 (argument): only the colour codes 0 to 7 are "
         "allowed.\n"},
        {"umlaut",
         {"0123ä"},
         "",
         "globulon-solve: Invalid character (Byte 0xC3) at position 5 (argument): only the colour codes 0 to 7 "
         "are allowed, separated at most by blanks, \"/\" or \",\".\n"},
        {"too many",
         {shortScramble, "5"},
         "",
         "globulon-solve: Too many colour codes: a 33rd code at position 34 (argument); exactly 32 are "
         "expected.\n"},
        {"invalid counts",
         {"06234567012345170123456701234567"},
         "",
         "The configuration you have entered for the ball is not valid!\n"
         "Colour 1 (org): 1 in the polar rows 1 and 4, 3 in the equatorial rows 2 and 3; 2 of each are needed.\n"
         "Colour 6 (hgr): 3 in the polar rows 1 and 4, 1 in the equatorial rows 2 and 3; 2 of each are needed.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult result = runWithLanguage(english, c.args, c.input);
        // The language changes the wording, not the exit status, so scripts can rely on the
        // number.
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }

    const ChildResult help = runWithLanguage(english, {"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // One character more than the usage text, to check that an empty line separates it from the
    // rest of the help.
    EXPECT_EQ(help.out.substr(0, usage.size() + 1), usage + "\n");
    EXPECT_NE(help.out.find("Solves the ball: 4 rows of 8 columns"), std::string::npos);
    EXPECT_NE(
        help.out.find("Exit status: 0 solved, 1 search given up or too little memory,\n2 bad input or bad call.\n"),
        std::string::npos);
    const ChildResult germanHelp = runWithLanguage({"", "", "", "de_DE.UTF-8"}, {"--help"});
    EXPECT_EQ(germanHelp.out.substr(0, 8), "Aufruf: ");
    EXPECT_NE(germanHelp.out.find("Rückgabewerte: 0 gelöst"), std::string::npos);
}

// The steps in words, as a person follows them on the ball from the window's first view:
// a fixture with turns of every kind, both halves, and whole-ball turns of 1 and 2 columns.
TEST(CliTest, StepsInTheUserLanguage)
{
    // Directions say where the tiles go: A_TLL moves them one column up, which reads as "to the
    // right". Rows are counted from 1, so A_TL2 is row 3.
    const std::string ball =
        "26731054012021655347437667310542"; // A_TLL.A_TV0.A_TL0.A_TL0.A_TL2.A_TL3.A_TR0.A_TV3.A_TL2.A_TR1.
    // The turns before a flip build on earlier ones. A_TV0 takes 2 columns to the left here and
    // A_TV2 as a first flip takes 4, so A_TV3 would take 5 from the first view. Step 2 has already
    // turned 2 of them; the remaining 3 to the left for the left half come to the same as 1 to the
    // right for the right half.
    const std::string german = "1. untere beide nach rechts\n"
                               "2. Ball um 2 Spalten nach links drehen, dann linke Hälfte umdrehen\n"
                               "3. oberste Zeile nach rechts\n"
                               "4. oberste Zeile nach rechts\n"
                               "5. Zeile 3 nach rechts\n"
                               "6. unterste Zeile nach rechts\n"
                               "7. oberste Zeile nach links\n"
                               "8. Ball um 1 Spalte nach rechts drehen, dann rechte Hälfte umdrehen\n"
                               "9. Zeile 3 nach rechts\n"
                               "10. Zeile 2 nach links\n";
    const std::string english = "1. bottom two rows to the right\n"
                                "2. Turn the whole ball 2 columns to the left, then turn the left half over\n"
                                "3. top row to the right\n"
                                "4. top row to the right\n"
                                "5. row 3 to the right\n"
                                "6. bottom row to the right\n"
                                "7. top row to the left\n"
                                "8. Turn the whole ball 1 column to the right, then turn the right half over\n"
                                "9. row 3 to the right\n"
                                "10. row 2 to the left\n";
    const ChildResult inGerman = runWithLanguage({"", "", "", "de_DE.UTF-8"}, {"--steps", ball});
    EXPECT_EQ(inGerman.exitStatus, 0);
    EXPECT_EQ(inGerman.out, german);
    const ChildResult inEnglish = runWithLanguage({"", "", "", "en_US.UTF-8"}, {"--steps", ball});
    EXPECT_EQ(inEnglish.exitStatus, 0);
    EXPECT_EQ(inEnglish.out, english);

    // The first move a flip: the ball turns half way round first, the way the slider goes.
    const ChildResult firstFlip = runChild(solveBin, {"--steps", "--table", "24653401435345120607126765712370"});
    EXPECT_EQ(firstFlip.out.substr(0, firstFlip.out.find('\n') + 1),
              "1. Ball um 4 Spalten nach links drehen, dann linke Hälfte umdrehen\n");
    // The line break in front ties the match to the start of a line, so the table must begin on a
    // line of its own after the steps.
    EXPECT_NE(firstFlip.out.find("\n0 A_TV2 0 24653401435345120607126765712370\n"), std::string::npos);
    // A solved ball has no steps.
    EXPECT_EQ(runChild(solveBin, {"--steps", "01234567012345670123456701234567"}).out, "");
}

// Move tokens, the solution line, the table and the version never change with the language.
TEST(CliTest, OutputIsTheSameInEveryLanguage)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--table", "24653401435345120607126765712370"}, {"--version"}}) {
        const ChildResult german = runWithLanguage({"", "", "", "de_DE.UTF-8"}, args);
        const ChildResult english = runWithLanguage({"", "", "", "en_US.UTF-8"}, args);
        EXPECT_EQ(german.exitStatus, 0);
        EXPECT_EQ(english.exitStatus, 0);
        EXPECT_EQ(english.out, german.out);
        // Standard error has to agree as well, so a translated notice on a successful call would
        // be noticed.
        EXPECT_EQ(english.err, german.err);
    }
    // Only the solution line is held to be the same here; the wording of the diagnostics is left
    // open.
    const ChildResult verbose = runWithLanguage({"", "", "", "en_US.UTF-8"}, {"--verbose", shortScramble});
    EXPECT_EQ(verbose.out, shortSolution + "\n");
}

} // namespace
