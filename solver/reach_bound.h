// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/packed_ball.h"

// True when no position within `moves` moves of ball (2 or 3; the ball itself
// included), along any sequence the walk may take, can have a quality above
// bestQuality + 1 or of 168: then no slot below ball can be recorded or stop the walk.
// The answer is exact, except that a ball that can reach all sixteen pairs from fewer
// is never ruled out (that position may be worth 168).
//
// Why it holds. Moves 1 to 8 only permute the sixteen vertical pairs (a two-row turn
// turns both rows of a pair together; a flip carries the pair of rows 0/1 of a column
// onto the pair of rows 2/3 of the mirrored column), so the number of matched pairs
// changes only by single-row turns. A single-row turn re-forms only the eight pairs of
// its own two rows, so it adds at most 8; and it only shifts one row against its
// partner, turning row 0 left being the same shift as turning row 1 right (rows 2 and 3
// alike). All row turns commute, and a two-row turn shifts neither pair of rows against
// itself, so before the first flip of a sequence the count is that of the ball with the
// upper and lower rows shifted by su and sl, |su| + |sl| at most the number of
// single-row turns; call shift_k(x) the most pairs over |su| + |sl| <= k. Sorting the
// sequences by where their first flip F falls, and noting that a flip or two-row turn at
// the end adds nothing:
//   two moves:   shift_2(x); F then a single-row turn: shift_1(F x).
//   three moves: shift_3(x); F then two moves: shift_2(F x) (a flip between them keeps
//                the count), or a second flip F' and a single-row turn: shift_1(F' F x);
//                a row turn R, F and a single-row turn: shift_1(F R x); two row turns
//                and F: shift_2(x).
// Each shift_1(z) is skipped when z has fewer than needed - 8 pairs, which it cannot make up.
// From 160 up the walk applies only moves 1 to 8, every position keeps all pairs, and the
// quality is 160 plus the columns where the colour of the upper pair equals that of the
// lower one. Flips keep that number and two-row turns shift the upper block against the
// lower one, so the same sorting holds with block shifts in place of row shifts.
bool outOfReach(const PackedBall& ball, int moves, int bestQuality);
