// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_view.h"

#include "platform/ellipse.h"
#include "platform/flood_fill.h"
#include "ui/picture_colors.h"

// Paints the visible half of the ball, its cursor and the arrows into a flat picture, starting
// with every cell not entered. Cells and arrows are coloured by filling outward from a seed point
// up to the black lines, so those lines must already be in the picture.
BallView::BallView()
{
    cells.fill(notEntered);
}

int BallView::modelColumn(int visibleColumn) const
{
    return modelColumnShown(visibleColumn, viewOffset);
}

void BallView::paintCells(QImage& picture) const
{
    // Only the column lookup depends on the view; the seeds stay with the visible places.
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column)
            fillCell(picture, row, column, displayColor(cells[cellIndex(row, modelColumn(column))]));
}

namespace {

// The picture of a screen that scales by 2 has twice the pixels: the same regions, with the
// seeds and the cursor scaled.
int scaleOf(const QImage& picture)
{
    // Any ratio above 1 counts as 2.
    return picture.devicePixelRatio() > 1.0 ? 2 : 1;
}

void fillFrom(QImage& picture, SeedPoint seed, QRgb color)
{
    const int scale = scaleOf(picture);
    platform::boundaryFill(picture, seed.x * scale, seed.y * scale, boundaryBlack, color);
}

} // namespace

void BallView::fillCell(QImage& picture, int row, int column, Rgb color)
{
    // The seeds are numbered by visible column: row 2, column 1 is seed 2 * 4 + 1 = 9.
    fillFrom(picture, cellSeeds[row * visibleColumnCount + column], toQRgb(color));
}

void BallView::paintCursor(QImage& picture, int row, int column)
{
    const int scale = scaleOf(picture);
    const SeedPoint seed = cellSeeds[row * visibleColumnCount + column];
    const int x = seed.x * scale;
    const int y = seed.y * scale;
    const int radius = cursorRadius * scale;
    platform::drawEllipse(picture, x - radius, y - radius, x + radius, y + radius, cursorFillColor,
                          platform::EllipsePen{cursorRingColor, cursorRingWidth * scale});
}

void BallView::paintArrows(QImage& picture, int first, int second)
{
    // All arrows are hidden first, so that those of the step before disappear.
    for (const SeedPoint& seed : arrowSeeds)
        fillFrom(picture, seed, hiddenArrowColor);
    // A first index out of range shows no arrow at all, whatever the second is.
    if (first < 0 || first >= arrowCount)
        return;
    fillFrom(picture, arrowSeeds[first], shownArrowColor);
    if (second >= 0 && second < arrowCount)
        fillFrom(picture, arrowSeeds[second], shownArrowColor);
}
