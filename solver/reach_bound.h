#pragma once

#include "solver/packed_ball.h"

// True when no position within `moves` moves of ball (2 or 3; the ball itself
// included), along any sequence the walk may take, can have a quality above
// bestQuality + 1 or of 168: then no slot below ball can be recorded or stop the walk.
// False means it may (or, for three moves, that the cheap bound cannot tell).
//
// Why the bounds hold. Moves 1 to 8 only permute the sixteen vertical pairs (a two-row
// turn turns both rows of a pair together; a flip carries the pair of rows 0/1 of a
// column onto the pair of rows 2/3 of the mirrored column), so the number of matched
// pairs changes only by single-row turns. A single-row turn re-forms only the eight
// pairs of its own two rows, so it adds at most 8; and it only shifts one row against
// its partner, turning row 0 left being the same shift as turning row 1 right (rows 2
// and 3 alike). All row turns commute, and a two-row turn shifts neither pair of rows
// against itself, so before the first flip of a sequence the count is that of the ball
// with the upper and lower rows shifted by su and sl, |su| + |sl| at most the number of
// single-row turns. Call shift_k(x) the most pairs over |su| + |sl| <= k. Sorting the
// sequences of at most n moves by where their first flip F falls:
//   n = 2: no flip: shift_2(x); F first: F then a row turn, shift_1(F x), or a second flip,
//          which keeps the count; a row turn and then F: shift_1(x). Exact:
//          max(shift_2(x), shift_1(F x) for the four flips), and shift_1(F x) <= pairs + 8.
//   n = 3: no flip: shift_3(x); F first and two more moves: shift_2(F x) if both are row
//          turns or the second is a flip (which keeps the count), or a flip and one row
//          turn, at most pairs + 8; a row turn, F and one move: at most shift_1(x) + 8;
//          two row turns and F: shift_2(x). So max(shift_3(x), shift_2(F x), shift_1(x) + 8).
// A position reaching all sixteen pairs may be worth up to 168, so then nothing is ruled out.
// From 160 up the walk applies only moves 1 to 8 and every position keeps all pairs; the
// quality is 160 plus the columns where the colour of the upper pair equals that of the
// lower one. Flips keep that number and two-row turns shift the upper block against the
// lower one, so the two-move list above holds with block shifts in place of row shifts.
bool outOfReach(const PackedBall& ball, int moves, int bestQuality);
