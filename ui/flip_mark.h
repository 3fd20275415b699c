// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"
#include "solve/visible_columns.h"

class QPainter;

// Which side of the ball the mark stands beside: the left half of the picture shows
// visible columns 0 and 1, the right half 2 and 3.
struct FlipMarkSides {
    bool left = false;
    bool right = false;

    friend bool operator==(const FlipMarkSides&, const FlipMarkSides&) = default;
};

FlipMarkSides flipMarkSides(VisibleColumns turned);

// Paints the red arc beside each marked half into the picture's black field, and black
// over the arc of an unmarked half, so that no earlier mark stays. The arcs keep a gap of
// black to the ball and to every arrow, so that no fill of a cell or an arrow reaches them.
void paintFlipMark(QPainter& painter, FlipMarkSides sides);
