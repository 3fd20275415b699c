// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/fatal_stop.h"

// Writes the line of a search that gave up to stderr and, when stdin is a terminal,
// waits for a key, so that a terminal that closes with the program shows it until read.
// Returns the exit status for it, 1: a search that gave up must not look like a success.
int reportFatalStop(FatalStop stop);

// Writes "Drücken Sie eine beliebige Taste . . ." and waits for one key press, in raw
// terminal mode restored afterwards; returns at once when stdin is not a terminal.
void waitForKeyPress();
