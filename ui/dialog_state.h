// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"
#include "solve/solution_playback.h"

#include <optional>
#include <string>
#include <vector>

class BallView;
class QImage;

// Entry of a ball, then playback of its solution; the step buttons do nothing in any
// other mode.
enum class DialogMode { entry = 1, playback = 2 };

enum class CursorDirection { forward = 1, backward = 2 };

// The dialog's interaction state: the cell cursor, the mode, and the solution played back.
class DialogState {
public:
    explicit DialogState(BallView& ballView) : view(ballView) {}

    // Walks the 16 visible cells in reading order without wrapping.
    void stepCursor(CursorDirection direction);
    // Paints the whole picture for the current state into the off-screen picture.
    void paintPicture(QImage& picture) const;

    bool hasSolution() const { return solution.has_value(); }
    // 0, "" and empty tables while there is no solution.
    int stepCount() const;
    const std::string& solutionText() const;
    const std::vector<BallState>& stepStates() const;
    const std::vector<int>& stepViewOffsets() const;
    // The view that shows the flip from step to step + 1; none for a turn and at the end.
    std::optional<int> prescribedView(int step) const;

    static int firstArrow(BallOp move);
    static int secondArrow(BallOp move);

    BallView& view;
    int cursorColumn = 0;
    int cursorRow = 0;
    DialogMode mode = DialogMode::entry;
    int currentStep = 0;
    // The playback table: set by a successful solve, released by Reset.
    std::optional<SolutionPlayback> solution;

private:
    const SolutionPlayback& playback() const;
};
