// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes.h"

#include <cmath>

// Tests points against polygons and builds arrow outlines. insidePolygon follows a ray to the
// right and flips its answer at each edge crossed; the uneven comparison of y counts a shared
// corner once and skips horizontal edges, which would divide by zero. The arrow builders place
// corners by offsets along and across a Frame, so one list serves every direction.
bool insidePolygon(const Polygon& polygon, Point p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

namespace {

struct Frame {
    Point along; // unit vector from tail to tip
    Point across;
};

Frame frameOf(Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // The two points must differ, or there is no direction to divide out. From (25, 10) to (4,
    // 10), along is (-1, 0) and across is (0, -1).
    return {{dx / length, dy / length}, {-dy / length, dx / length}};
}

Point offset(Point p, const Frame& f, double along, double across)
{
    return {p.x + f.along.x * along + f.across.x * across, p.y + f.along.y * along + f.across.y * across};
}

} // namespace

Polygon arrowPolygon(Point tail, Point tip, double shaftHalf, double headHalf, double headLength)
{
    // For that arrow with headLength 10 the head begins at x = 4 + 10 = 14.
    const Frame f = frameOf(tail, tip);
    return {
        offset(tail, f, 0, shaftHalf),          offset(tip, f, -headLength, shaftHalf),
        offset(tip, f, -headLength, headHalf),  tip,
        offset(tip, f, -headLength, -headHalf), offset(tip, f, -headLength, -shaftHalf),
        offset(tail, f, 0, -shaftHalf),
    };
}

Polygon doubleArrowPolygon(Point from, Point to, double shaftHalf, double headHalf, double headLength)
{
    const Frame f = frameOf(from, to);
    return {
        from,
        offset(from, f, headLength, -headHalf),
        offset(from, f, headLength, -shaftHalf),
        offset(to, f, -headLength, -shaftHalf),
        offset(to, f, -headLength, -headHalf),
        to,
        offset(to, f, -headLength, headHalf),
        offset(to, f, -headLength, shaftHalf),
        offset(from, f, headLength, shaftHalf),
        offset(from, f, headLength, headHalf),
    };
}
