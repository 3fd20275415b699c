// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "ui/ball_3d_vector.h"

#include <array>
#include <optional>
#include <vector>

// The 32 tiles on the sphere, in the ball's own frame. Rows are latitude bands: the polar
// caps above 30 degrees north and south, the equatorial bands between them and the
// equator (a third of the sphere's height each way, as in the flat picture). Model column
// m spans longitudes (m - 2) * 45 to (m - 1) * 45 degrees, so that under view offset v,
// turned by v * 45 degrees, the visible columns 0 to 3 of the flat picture face the
// person from left to right, and turnRowLeft (to the next higher column) is a turn
// to the right.
namespace ball3d {

inline constexpr double bandEdgeLatitude = 30.0;
inline constexpr double columnDegrees = 45.0;
// Half the width of the dark groove between two tiles, in degrees of the sphere.
inline constexpr double grooveDegrees = 1.6;

// The longitude of a model column's middle, and the turn of the ball that a view offset
// stands for (degrees, growing to the right).
constexpr double columnLongitude(int column)
{
    return (column - 1.5) * columnDegrees;
}
constexpr double viewYaw(int viewOffset)
{
    return viewOffset * columnDegrees;
}

// Where a tile's middle lies: halfway up its band by area.
Vec3 tileCentre(int row, int column);

// The tile's outline inside its grooves: a closed loop of points on the sphere.
// A polar tile narrows to a point near its pole.
std::vector<Vec3> tileOutline(int row, int column);

// The cell (index row * 8 + column) whose band and column hold a point of the sphere.
int cellAt(Vec3 ballPoint);

// All 32 outlines, made once.
const std::array<std::vector<Vec3>, cellCount>& tileOutlines();

} // namespace ball3d
