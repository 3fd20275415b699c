#include "ui/ball_view.h"

#include "platform/memory_dc.h"
#include "ui/picture_colors.h"

BallView::BallView() { cells.fill(notEntered); }

int BallView::modelColumn(int visibleColumn) const
{
    return ((visibleColumn - viewOffset) % columnCount + columnCount) % columnCount;
}

void BallView::paintCells(platform::MemoryDC& dc)
{
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column)
            fillCell(dc, row, column, displayColor(cells[cellIndex(row, modelColumn(column))]));
}

void BallView::fillCell(platform::MemoryDC& dc, int row, int column, Rgb color)
{
    const SeedPoint seed = cellSeeds[row * visibleColumnCount + column];
    fillBrush.createSolid(toQRgb(color));
    dc.selectBrush(fillBrush);
    dc.floodFill(seed.x, seed.y, boundaryBlack);
    fillBrush.release();
}

void BallView::paintCursor(platform::MemoryDC& dc, int row, int column)
{
    const SeedPoint seed = cellSeeds[row * visibleColumnCount + column];
    const platform::Brush red(cursorFillColor);
    const platform::Pen ring(cursorRingWidth, cursorRingColor);
    dc.selectBrush(red);
    dc.selectPen(ring);
    dc.ellipse(seed.x - cursorRadius, seed.y - cursorRadius, seed.x + cursorRadius, seed.y + cursorRadius);
}

void BallView::paintArrows(platform::MemoryDC& dc, int first, int second)
{
    fillBrush.createSolid(hiddenArrowColor);
    dc.selectBrush(fillBrush);
    for (const SeedPoint& seed : arrowSeeds)
        dc.floodFill(seed.x, seed.y, boundaryBlack);
    fillBrush.release();
    if (first < 0 || first >= arrowCount)
        return;

    fillBrush.createSolid(shownArrowColor);
    dc.selectBrush(fillBrush);
    dc.floodFill(arrowSeeds[first].x, arrowSeeds[first].y, boundaryBlack);
    if (second >= 0 && second < arrowCount)
        dc.floodFill(arrowSeeds[second].x, arrowSeeds[second].y, boundaryBlack);
    fillBrush.release();
}
