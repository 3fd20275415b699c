// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fatal_report.h"

#include "cli/translate.h"

#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

// Prints the translated reason for a stopped search to stderr, holds an interactive terminal until
// a key arrives and returns the exit status.
int reportFatalStop(FatalStop stop)
{
    std::cerr << cli::translate(fatalStopTextContext, fatalStopMessage(stop)) << std::endl;
    waitForKeyPress();
    return 1;
}

void waitForKeyPress()
{
    if (!isatty(STDIN_FILENO))
        return;
    // Raw mode before the prompt: whoever sees the prompt may press the key at once.
    termios saved{};
    // If the settings cannot be read, saved holds nothing to restore, so the mode stays untouched
    // and read waits for a whole line.
    const bool haveTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (haveTerminal) {
        termios raw = saved;
        // Without ICANON read returns after one byte instead of a line; without ECHO the key is
        // not shown.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    std::cerr << cli::translate("FatalReport", "Drücken Sie eine beliebige Taste . . .") << std::flush;
    char key = 0;
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
    if (haveTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << std::endl;
}
