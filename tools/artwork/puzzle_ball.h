// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shapes.h"

#include <QImage>
#include <QString>

// The puzzle ball as an ornament for the icon and the about box: a shaded sphere,
// tipped a little towards the viewer, with its 4 rows and 8 columns, each column
// in one tile colour (the solved ball).
struct PuzzleBallView {
    Point centre;
    double radius = 0;
    double tilt = 0.35;     // radians the north pole leans towards the viewer
    double lineWidth = 1.5; // pixels
};

// Paints the ball over what the image holds, with soft edges.
void paintPuzzleBall(QImage& image, const PuzzleBallView& view);

// The same ball as SVG elements (cells as polygons, a shading overlay), to be placed
// inside an <svg> element of the caller.
QString puzzleBallSvg(const PuzzleBallView& view);
