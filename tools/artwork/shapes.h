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
