// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

// Which of the 16 visible cells a point of the picture lies in: the regions that the fills
// from the cell seeds cover, read once from the picture.
class CellMap {
public:
    CellMap() = default;
    explicit CellMap(const QImage& picture);

    // Row * 4 + visible column; nothing for a point on a line, an arrow or the field.
    std::optional<int> cellAt(QPoint point) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<signed char> cells_; // -1 outside every cell
};
