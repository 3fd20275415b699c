#pragma once

#include "solver/packed_ball.h"

// The largest quality of any position reachable from ball in at most two moves (the
// ball itself included), for any sequence the walk may take below it; 168 whenever all
// sixteen pairs can be matched from fewer, where it does not look further.
//
// Why this is cheap and exact. Moves 1 to 8 only permute the sixteen vertical pairs (a
// two-row turn turns both rows of a pair together, a flip carries the pair of rows 0/1
// of a column onto the pair of rows 2/3 of the mirrored column), so below 160 only a
// single-row turn changes the count, and only by shifting one row against its partner:
// turning row 0 left or row 1 right shifts the upper pair of rows by one column, the
// same for the lower pair with rows 2 and 3. Two moves therefore reach the counts of
//   - shifts (su, sl) of the upper and lower pair of rows with |su| + |sl| <= 2 (two
//     single-row turns, or one, or none; a pair-keeping move before or after a single
//     turn leaves its shift where it was, except a flip before it),
//   - a flip followed by one single-row turn of the flipped ball.
// From 160 up the walk only applies moves 1 to 8 (the pairs stay matched) and the
// quality is 160 plus the columns where the upper pair's colour equals the lower one's:
// flips keep that count, two-row turns shift the upper block against the lower one, so
// the same list with the shift of the blocks in place of single-row turns covers it.
int bestQualityWithinTwoMoves(const PackedBall& ball);
