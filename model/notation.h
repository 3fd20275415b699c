// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"

#include <span>
#include <string>

// A solution text holds one entry per move: its five-letter token and ".", 6 characters each.
inline constexpr int tokenLength = 5;
inline constexpr int entryLength = 6;

// The token of codes 1 to 16; "A_NUL" for every other code.
std::string opName(BallOp op);

// The German description line of codes 1 to 16 (with its line feed),
// "A_NUL\n" for 17 and "xxxxxxx\n" for any other code.
std::string opText(BallOp op);

// Writes the moves of a path as a solution text and as description lines, one per move.
void describeMoves(std::span<const BallOp> moves, std::string& names, std::string& texts);

// The code of entry n of a solution text: 1 to 16 for a move token, 17 for "A_NUL",
// 0 for anything else, an index beyond the text or a negative index included.
BallOp parseOp(const std::string& text, int n);
