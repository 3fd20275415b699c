// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "solve/visible_columns.h"

#include <QImage>

#include <array>

struct SeedPoint {
    int x;
    int y;
};

inline constexpr int arrowCount = 9;
inline constexpr int noFirstArrow = 9;
inline constexpr int noSecondArrow = 99;

// The picture model: the ball shown, which half of it faces the viewer, and the points
// from which the picture's cells and arrows are filled.
class BallView {
public:
    BallView();

    // Model column that visible column j (0 at the left) shows.
    int modelColumn(int visibleColumn) const;

    // Painting into the picture by fills bounded by its black lines.
    void paintCells(QImage& picture) const;
    static void fillCell(QImage& picture, int row, int column, Rgb color);
    static void paintCursor(QImage& picture, int row, int column);
    // first: arrow 0 to 8 or 9 for none; second: arrow 0 to 8 or 99 for none.
    static void paintArrows(QImage& picture, int first, int second);

    BallCells cells;
    int viewOffset = 4;

    // One point inside each arrow of the picture, and inside each visible cell
    // (index row * 4 + visible column).
    static constexpr std::array<SeedPoint, arrowCount> arrowSeeds{{
        {76, 15},
        {27, 90},
        {26, 166},
        {74, 240},
        {349, 15},
        {395, 90},
        {397, 166},
        {350, 240},
        {212, 120},
    }};
    static constexpr std::array<SeedPoint, rowCount * visibleColumnCount> cellSeeds{{
        {140, 50},
        {180, 50},
        {240, 50},
        {290, 50},
        {120, 100},
        {180, 100},
        {250, 100},
        {300, 100},
        {120, 160},
        {180, 160},
        {250, 160},
        {300, 160},
        {140, 200},
        {180, 200},
        {240, 200},
        {290, 200},
    }};
};
