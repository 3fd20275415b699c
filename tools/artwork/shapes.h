// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Plain geometry for the generator; pixel (x, y) covers [x, x+1) x [y, y+1),
// so its centre is (x + 0.5, y + 0.5).
struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

// Even-odd rule; points exactly on an edge may fall either way.
bool insidePolygon(const Polygon& polygon, Point p);

// An arrow from tail to tip: a shaft of half-width shaftHalf, a triangular head of
// half-width headHalf and length headLength at the tip.
Polygon arrowPolygon(Point tail, Point tip, double shaftHalf, double headHalf, double headLength);

// The same with a head at both ends.
Polygon doubleArrowPolygon(Point from, Point to, double shaftHalf, double headHalf, double headLength);

// Share of the pixel (x, y) that lies inside a shape, from 4 x 4 samples: our own
// antialiasing for the pictures that need no exact edges.
template <typename Inside> double coverage(int x, int y, Inside inside)
{
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            hits += inside(Point{x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0}) ? 1 : 0;
    return hits / 16.0;
}
