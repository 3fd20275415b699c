// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_tiles.h"

#include <algorithm>
#include <cmath>

namespace ball3d {

namespace {

// Computes the shape of the tiles on the unit sphere and finds the tile under a given point.
// Outlines and centres are built from latitude bands and column longitudes through spherePoint,
// and cellAt reverses that mapping. The outlines leave a groove between neighbours, while cellAt
// works with the full bands and columns, so a point in a groove still belongs to a cell.
// tileOutlines builds the whole set on first use and shares it from then on.
constexpr int edgeSteps = 8;
constexpr double halfColumn = columnDegrees / 2;

// Edges in degrees of latitude. The table runs from north to south, an order cellAt's search
// relies on, and an edge at 90 or -90 marks a polar tile.
struct Band {
    double south;
    double north;
};

constexpr Band bands[rowCount] = {
    {bandEdgeLatitude, 90}, {0, bandEdgeLatitude}, {-bandEdgeLatitude, 0}, {-90, -bandEdgeLatitude}};

// A groove of even width: the tile's side runs parallel to its meridian at the groove's
// distance, so at a latitude the tile reaches this far from its middle longitude.
double halfSpan(double latitude)
{
    // Meridians close up towards the poles, so the same groove takes more degrees there: at the
    // equator 1.6, leaving 20.9 of 22.5; at latitude 60 about 3.2, leaving 19.3.
    const double offset = std::sin(radians(grooveDegrees)) / std::cos(radians(latitude));
    // Here the grooves use up the whole column. Returning 0 also keeps asin from getting a value
    // above 1 near a pole.
    if (offset >= std::sin(radians(halfColumn)))
        return 0;
    return halfColumn - degrees(std::asin(offset));
}

// Where the two sides of a polar tile meet.
double tipLatitude()
{
    // This is halfSpan solved for a span of 0, which gives about 85.8 degrees.
    return degrees(std::acos(std::sin(radians(grooveDegrees)) / std::sin(radians(halfColumn))));
}

} // namespace

Vec3 tileCentre(int row, int column)
{
    const Band band = bands[row];
    // The area of a zone grows with the sine of its latitude, so the sines are averaged: the top
    // row's middle is at asin(0.75), about 48.6 degrees, not 60.
    const double middle = (std::sin(radians(band.south)) + std::sin(radians(band.north))) / 2;
    return spherePoint(degrees(std::asin(middle)), columnLongitude(column));
}

std::vector<Vec3> tileOutline(int row, int column)
{
    const Band band = bands[row];
    const double middle = columnLongitude(column);
    const bool northTip = band.north >= 90;
    const bool southTip = band.south <= -90;
    const double south = southTip ? -tipLatitude() : band.south + grooveDegrees;
    const double north = northTip ? tipLatitude() : band.north - grooveDegrees;

    std::vector<Vec3> outline;
    const auto along = [&](double latitude, double fromSide, double toSide) {
        const double span = halfSpan(latitude);
        for (int step = 0; step <= edgeSteps; ++step) {
            const double side = fromSide + (toSide - fromSide) * step / edgeSteps;
            outline.push_back(spherePoint(latitude, middle + side * span));
        }
    };
    const auto side = [&](double sign, double fromLatitude, double toLatitude) {
        // Steps 1 to 7 only, because the edges or the tip already supply the corners. A tile thus
        // has 32 points, a polar one 24, and the first is not repeated at the end.
        for (int step = 1; step < edgeSteps; ++step) {
            const double latitude = fromLatitude + (toLatitude - fromLatitude) * step / edgeSteps;
            outline.push_back(spherePoint(latitude, middle + sign * halfSpan(latitude)));
        }
    };
    // South edge left to right, up the right side, north edge right to left, down the left.
    if (southTip)
        outline.push_back(spherePoint(south, middle));
    else
        along(south, -1, 1);
    side(1, south, north);
    if (northTip)
        outline.push_back(spherePoint(north, middle));
    else
        along(north, 1, -1);
    side(-1, north, south);
    return outline;
}

int cellAt(Vec3 ballPoint)
{
    // Dividing by the length lets points off the unit sphere work too; the clamp catches rounding
    // that would push asin out of its range.
    const double latitude = degrees(std::asin(std::clamp(ballPoint.y / length(ballPoint), -1.0, 1.0)));
    const double longitude = degrees(std::atan2(ballPoint.x, ballPoint.z));
    int row = 0;
    // A point exactly on an edge belongs to the band north of it.
    while (row < rowCount - 1 && latitude < bands[row].south)
        ++row;
    const int column = static_cast<int>(std::floor(longitude / columnDegrees)) + 2;
    // The column can be negative before wrapping: longitude -100 gives floor(-2.2) + 2 = -1, which
    // becomes column 7.
    return cellIndex(row, (column % columnCount + columnCount) % columnCount);
}

const std::array<std::vector<Vec3>, cellCount>& tileOutlines()
{
    static const std::array<std::vector<Vec3>, cellCount> outlines = [] {
        std::array<std::vector<Vec3>, cellCount> made;
        for (int row = 0; row < rowCount; ++row)
            for (int column = 0; column < columnCount; ++column)
                made[cellIndex(row, column)] = tileOutline(row, column);
        return made;
    }();
    return outlines;
}

} // namespace ball3d
