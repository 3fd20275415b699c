// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "model/configuration_check.h"

#include <QWidget>

#include <array>

// The counts while a ball is entered: for each colour, its tiles in the polar rows (0 and
// 3) and in the equatorial rows (1 and 2), as "polar·equatorial" under a strip of the
// colour, in the places of the colour field's buttons; a colour with more than two in a
// group is marked. Below them, how many cells are still empty.
class EntryCountsView : public QWidget {
public:
    // Left edges, in this widget, of the colour field's four columns and their width.
    struct Columns {
        std::array<int, 4> lefts{};
        int width = 0;
    };

    EntryCountsView(QWidget* parent, Columns columns);

    void showCounts(const BallCells& cells);

    // What it shows.
    QString countText(BallColor color) const;
    bool isMarked(BallColor color) const;
    QString emptyText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Columns columns_;
    ColorTileCounts counts_{};
    int notEntered_ = cellCount;
};
