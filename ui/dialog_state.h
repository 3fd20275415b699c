#pragma once

#include "model/ball_op.h"

#include <string>

class BallView;

namespace platform {
class MemoryDC;
}

inline constexpr int entryMode = 1;
inline constexpr int playbackMode = 2;
inline constexpr int cursorForward = 1;
inline constexpr int cursorBackward = 2;

// The dialog's interaction state: the cell cursor, the mode, and the solution played back.
class DialogState {
public:
    explicit DialogState(BallView& ballView) : view(ballView) {}

    // Walks the 16 visible cells in reading order without wrapping; 1 forward, 2 backward.
    void stepCursor(int direction);
    // Paints the whole picture for the current state into the off-screen picture.
    void paintPicture(platform::MemoryDC& dc);

    static int firstArrow(BallOp move);
    static int secondArrow(BallOp move);

    BallView& view;
    int cursorColumn = 0;
    int cursorRow = 0;
    int mode = entryMode;
    int currentStep = 0;
    bool hasSolution = false;
    int stepCount = 0;
    std::string solutionText;
};
