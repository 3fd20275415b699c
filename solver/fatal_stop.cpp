#include "solver/fatal_stop.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <termios.h>
#include <unistd.h>

void waitForKeyPress()
{
    if (!isatty(STDIN_FILENO))
        return;
    // Raw mode before the prompt: whoever sees the prompt may press the key at once.
    termios saved{};
    const bool haveTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (haveTerminal) {
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    std::cerr << "Drücken Sie eine beliebige Taste . . ." << std::flush;
    char key = 0;
    [[maybe_unused]] const ssize_t got = read(STDIN_FILENO, &key, 1);
    if (haveTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << std::endl;
}

void fatalStop(const char* message)
{
    std::cerr << message << std::endl;
    waitForKeyPress();
    std::fflush(nullptr);
    // _Exit: no static destructors, which may belong to a window that is in the middle of a handler.
    std::_Exit(1);
}
