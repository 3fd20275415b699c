// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "model/configuration_check.h"

#include <QWidget>

#include <array>

// The counts while a ball is entered: for each colour, its tiles in the polar rows (0 and
// 3) and in the equatorial rows (1 and 2), as "polar·equatorial" under a strip of the
// colour, in the places of the colour field's buttons. A colour with more than two in a
// group is marked, and so is one that can no longer reach two there (too few, and too few
// empty cells left in the group): one wrong tile shows as one colour over and one under.
// Below them, how many cells are still empty. A message (where to begin, what became of the
// kept ball) stands in place of the counts while there is one.
class EntryCountsView : public QWidget {
public:
    // Left edges, in this widget, of the colour field's four columns and their width.
    struct Columns {
        std::array<int, 4> lefts{};
        int width = 0;
    };

    EntryCountsView(QWidget* parent, Columns columns);

    void showCounts(const BallCells& cells);
    void showMessage(const QString& message);

    enum class Mark { none, tooMany, tooFew };

    // What it shows.
    QString countText(BallColor color) const;
    bool isMarked(BallColor color) const { return markOf(color) != Mark::none; }
    Mark markOf(BallColor color) const;
    QString emptyText() const;
    QString message() const { return message_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Columns columns_;
    void describe();

    BallCells cells_{};
    ColorTileCounts counts_{};
    ColorTileCount emptyCells_{};
    int notEntered_ = cellCount;
    QString message_;
};
