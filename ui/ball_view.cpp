#include "ui/ball_view.h"

#include "platform/ellipse.h"
#include "platform/flood_fill.h"
#include "ui/picture_colors.h"

BallView::BallView() { cells.fill(notEntered); }

int BallView::modelColumn(int visibleColumn) const
{
    return ((visibleColumn - viewOffset) % columnCount + columnCount) % columnCount;
}

void BallView::paintCells(QImage& picture) const
{
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column)
            fillCell(picture, row, column, displayColor(cells[cellIndex(row, modelColumn(column))]));
}

void BallView::fillCell(QImage& picture, int row, int column, Rgb color)
{
    const SeedPoint seed = cellSeeds[row * visibleColumnCount + column];
    platform::boundaryFill(picture, seed.x, seed.y, boundaryBlack, toQRgb(color));
}

void BallView::paintCursor(QImage& picture, int row, int column)
{
    const SeedPoint seed = cellSeeds[row * visibleColumnCount + column];
    platform::drawEllipse(picture, seed.x - cursorRadius, seed.y - cursorRadius, seed.x + cursorRadius,
                          seed.y + cursorRadius, cursorFillColor, platform::EllipsePen{cursorRingColor, cursorRingWidth});
}

void BallView::paintArrows(QImage& picture, int first, int second)
{
    for (const SeedPoint& seed : arrowSeeds)
        platform::boundaryFill(picture, seed.x, seed.y, boundaryBlack, hiddenArrowColor);
    if (first < 0 || first >= arrowCount)
        return;
    platform::boundaryFill(picture, arrowSeeds[first].x, arrowSeeds[first].y, boundaryBlack, shownArrowColor);
    if (second >= 0 && second < arrowCount)
        platform::boundaryFill(picture, arrowSeeds[second].x, arrowSeeds[second].y, boundaryBlack, shownArrowColor);
}
