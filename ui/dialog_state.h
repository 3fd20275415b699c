// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"
#include "ui/entry/dialog_mode.h"

class BallView;
class QImage;

// The dialog's interaction state as the picture shows it: the mode and, in entry, the cell
// cursor (visible coordinates). The entered ball, the solution played back and its
// position live in the window's BallSession.
struct DialogState {
    int cursorColumn = 0;
    int cursorRow = 0;
    DialogMode mode = DialogMode::entry;

    // Paints the whole picture of the view for this state into the off-screen picture; in
    // playback with the arrows and the flip mark of the next move (none at the end).
    void paintPicture(QImage& picture, const BallView& view, BallOp nextMove = A_NUL) const;

    static int firstArrow(BallOp move);
    static int secondArrow(BallOp move);
};
