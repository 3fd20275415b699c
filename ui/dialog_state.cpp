// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_state.h"

#include "ui/ball_view.h"
#include "ui/flip_mark.h"

#include <QImage>
#include <QPainter>

namespace {

struct MoveArrows {
    int first;
    int second;
};

// By move code 1 to 16: turns to the left light the right-hand arrows of their rows,
// the way their tiles travel on the screen; turns to the right the left-hand ones;
// flips the double arrow in the middle.
constexpr MoveArrows moveArrows[] = {
    {noFirstArrow, noSecondArrow},
    {4, 5},
    {7, 6},
    {0, 1},
    {3, 2}, // A_TLU, A_TLL, A_TRU, A_TRL
    {8, noSecondArrow},
    {8, noSecondArrow},
    {8, noSecondArrow},
    {8, noSecondArrow}, // A_TV0 to A_TV3
    {4, noSecondArrow},
    {5, noSecondArrow},
    {6, noSecondArrow},
    {7, noSecondArrow}, // A_TL0 to A_TL3
    {0, noSecondArrow},
    {1, noSecondArrow},
    {2, noSecondArrow},
    {3, noSecondArrow}, // A_TR0 to A_TR3
};

MoveArrows arrowsOf(BallOp move)
{
    return isMove(move) ? moveArrows[move] : MoveArrows{noFirstArrow, noSecondArrow};
}

} // namespace

void DialogState::paintPicture(QImage& picture, const BallView& view, BallOp nextMove) const
{
    view.paintCells(picture);
    FlipMarkSides mark;
    if (mode == DialogMode::entry) {
        BallView::paintCursor(picture, cursorRow, cursorColumn);
        BallView::paintArrows(picture, noFirstArrow, noSecondArrow);
    } else {
        BallView::paintArrows(picture, firstArrow(nextMove), secondArrow(nextMove));
        mark = flipMarkSides(turnedVisibleColumns(nextMove, view.viewOffset));
    }
    // Beside the ball, the half that a flip turns over; painted black again otherwise.
    QPainter painter(&picture);
    paintFlipMark(painter, mark);
}

int DialogState::firstArrow(BallOp move)
{
    return arrowsOf(move).first;
}

int DialogState::secondArrow(BallOp move)
{
    return arrowsOf(move).second;
}
