// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"
#include "model/ball_state.h"
#include "solve/solution_playback.h"

#include <optional>
#include <string>
#include <vector>

// The way tiles travel on the screen.
enum class ScreenDirection { left, right };

// The halves of the picture, either side of the gap: visible columns 0 and 1, and 2 and 3.
enum class PictureHalf { left, right };

// A turn of the whole ball, the shorter way round: the visible tiles travel `columns`
// columns (0 to 4; 0 for none) in `direction`.
struct WholeBallTurn {
    int columns = 0;
    ScreenDirection direction = ScreenDirection::right;

    bool any() const { return columns != 0; }
    friend bool operator==(const WholeBallTurn&, const WholeBallTurn&) = default;
};

// The whole-ball turn that takes the picture from one view offset to another (0 to 8;
// 0 and 8 are the same view). A tie (4 columns) goes the way the slider's thumb moves.
WholeBallTurn wholeBallTurn(int fromView, int toView);

// One step of a solution as a person does it with the ball in their hands: at step k the
// picture shows the ball after k moves, under `view`, with the arrows of move k + 1.
struct GuideStep {
    int index = 0; // k, from 0; the move's number is k + 1
    BallOp move = A_NUL;
    int viewBefore = 0; // the view of the step before (the playback's start view at step 0)
    int view = 0;       // the view the picture shows at this step, 0 to 8
    // Before a flip: the turn from viewBefore to view, when they differ. None before a row turn.
    WholeBallTurn ballTurn;

    bool isFlip = false;
    // A row turn: rows firstRow to lastRow (0 at the top; one row, or the upper or lower
    // pair), whose visible tiles travel one column in `direction`, the way the red arrows
    // point. -1 for a flip.
    int firstRow = -1;
    int lastRow = -1;
    ScreenDirection direction = ScreenDirection::right;
    // A flip: the half of the picture that turns over, where the red arc stands.
    PictureHalf half = PictureHalf::left;

    friend bool operator==(const GuideStep&, const GuideStep&) = default;
};

// The rows and the direction of a row turn, or the half of a flip under a view; a code
// that is no move gives a step with that code, no rows (-1) and no turn.
GuideStep describeMove(BallOp move, int view);

// A solution followed step by step: where the playback stands, which view it shows, and
// every step in the person's terms. The view follows the rule of the playback: a step whose
// next move is a flip turns the view to the flip's axis and locks it; any other step keeps
// the view the person last had, which they may turn (the slider). Step 0, reached from
// elsewhere or at the start, shows the view the playback started with.
//
// steps() describes the moves from the current step on as the person would meet them going
// forward without turning the view themselves; steps already passed keep the view they were
// shown with. A fresh guide's steps are the whole list as read from the start.
class PlaybackGuide {
public:
    // No solution: 0 steps, an empty ball, the initial view.
    PlaybackGuide();
    PlaybackGuide(SolutionPlayback playback, int startView);

    // False for the guide without a solution; a solved ball's solution of 0 moves has one.
    bool hasSolution() const { return !playback_.stepStates.empty(); }
    const SolutionPlayback& playback() const { return playback_; }
    const std::string& solutionText() const { return playback_.solutionText; }
    int stepCount() const { return playback_.stepCount; }
    int startView() const { return startView_; }

    // Steps 0 to stepCount - 1 (the last position, stepCount, has no move).
    const std::vector<GuideStep>& steps() const { return steps_; }
    const GuideStep& step(int index) const { return steps_.at(static_cast<std::size_t>(index)); }
    // The view that step prescribes (the next move is a flip), if any.
    std::optional<int> prescribedView(int step) const;

    // Where the playback stands.
    int currentStep() const { return current_; }
    bool atEnd() const { return current_ >= stepCount(); }
    // The ball after currentStep moves.
    const BallCells& cells() const;
    // The move from the current step, A_NUL at the end.
    BallOp nextMove() const;
    // The view the picture shows now, 0 to 8.
    int view() const { return view_; }
    // The current step prescribes the view: the slider is locked.
    bool viewLocked() const { return prescribedView(current_).has_value(); }

    // One step forward or back; at either end the step stays and its view rule is applied again.
    void stepForward();
    void stepBack();
    // Any step (clamped to 0 to stepCount): a later step shows the view the steps before it
    // would have left, an earlier one the view it was shown with; step 0 the start view.
    void goToStep(int step);
    void goToFirst() { goToStep(0); }
    void goToLast() { goToStep(stepCount()); }
    // The person turns the view (0 to 8); refused, returning false, while the view is locked.
    bool turnView(int viewOffset);

private:
    void arriveAt(int step, int view);
    void describeSteps();

    SolutionPlayback playback_;
    int startView_;
    int current_ = 0;
    int view_;
    std::vector<int> views_; // per step 0 to stepCount: the view it shows (as planned past current_)
    std::vector<GuideStep> steps_;
};
