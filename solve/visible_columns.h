// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"

// The picture shows four of the eight columns: visible column j (0 at the left) shows model
// column (j - viewOffset) mod 8, so offsets 0 and 8 are the same view, and a growing offset
// moves the visible tiles to the right.
inline constexpr int visibleColumnCount = 4;
// The view of a new window, and of the command-line solver's steps.
inline constexpr int initialViewOffset = 4;

int modelColumnShown(int visibleColumn, int viewOffset);

// Visible columns as bits: bit j set for visible column j (0 at the left of the picture).
using VisibleColumns = unsigned;

// The visible columns whose tiles a flip turns over under the view offset; 0 for a move
// that is no flip. Derived from the flip's axis, so any view gives the right columns.
VisibleColumns turnedVisibleColumns(BallOp move, int viewOffset);
