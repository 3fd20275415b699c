#pragma once

// Writes the line to stderr, waits for a key when stdin is a terminal, and ends the
// process with status 1: a search that gave up must not look like a success.
[[noreturn]] void fatalStop(const char* message);

// Writes "Drücken Sie eine beliebige Taste . . ." and waits for one key press, in raw
// terminal mode restored afterwards; returns at once when stdin is not a terminal.
void waitForKeyPress();
