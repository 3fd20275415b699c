// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_map.h"

#include "ui/ball_view.h"
#include "ui/picture_colors.h"

// Labels the picture's pixels with the number of the cell whose seed reaches them by a flood fill
// over non-black pixels, so that cellAt needs just one array lookup. The labels are stored row by
// row, and pixels that no fill reaches keep -1. The picture is read once, so later painting does
// not change the answers.
CellMap::CellMap(const QImage& picture)
    : width_(picture.width()), height_(picture.height()), cells_(static_cast<std::size_t>(width_) * height_, -1)
{
    const auto isBoundary = [&](int x, int y) { return (picture.pixel(x, y) & 0xFFFFFF) == boundaryBlack; };
    std::vector<QPoint> pending;
    for (int cell = 0; cell < static_cast<int>(BallView::cellSeeds.size()); ++cell) {
        const SeedPoint seed = BallView::cellSeeds[cell];
        pending.push_back({seed.x, seed.y});
        // The same pixels as a fill from the seed bounded by black, 4-connected.
        while (!pending.empty()) {
            const QPoint point = pending.back();
            pending.pop_back();
            // Neighbours are pushed unchecked, so this test must come before the index and the
            // pixel read.
            if (point.x() < 0 || point.y() < 0 || point.x() >= width_ || point.y() >= height_)
                continue;
            signed char& mark = cells_[static_cast<std::size_t>(point.y()) * width_ + point.x()];
            // Skipping marked pixels ends the loop and lets the lower cell number win if two fills
            // meet.
            if (mark >= 0 || isBoundary(point.x(), point.y()))
                continue;
            mark = static_cast<signed char>(cell);
            pending.insert(pending.end(),
                           {point + QPoint(1, 0), point - QPoint(1, 0), point + QPoint(0, 1), point - QPoint(0, 1)});
        }
    }
}

std::optional<int> CellMap::cellAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= width_ || point.y() >= height_)
        return std::nullopt;
    const signed char cell = cells_[static_cast<std::size_t>(point.y()) * width_ + point.x()];
    if (cell < 0)
        return std::nullopt;
    return cell;
}
