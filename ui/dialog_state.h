// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"

class BallView;
class QImage;

// Entry of a ball, then playback of its solution; the step buttons do nothing in any
// other mode.
enum class DialogMode { entry = 1, playback = 2 };

enum class CursorDirection { forward = 1, backward = 2 };

// The dialog's interaction state: the cell cursor and the mode. The solution played back
// and its position live in the playback guide.
class DialogState {
public:
    explicit DialogState(BallView& ballView) : view(ballView) {}

    // Walks the 16 visible cells in reading order without wrapping.
    void stepCursor(CursorDirection direction);
    // Paints the whole picture for the current state into the off-screen picture; in
    // playback with the arrows and the flip mark of the next move (none at the end).
    void paintPicture(QImage& picture, BallOp nextMove = A_NUL) const;

    static int firstArrow(BallOp move);
    static int secondArrow(BallOp move);

    BallView& view;
    int cursorColumn = 0;
    int cursorRow = 0;
    DialogMode mode = DialogMode::entry;
};
