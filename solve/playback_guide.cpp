// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/playback_guide.h"

#include "model/notation.h"
#include "solve/visible_columns.h"

#include <algorithm>
#include <utility>

namespace {

// Brings any view, negative or 8 included, into 0 to 7. C++ % keeps the sign of its left side, so
// a difference of -3 first gives -3, and adding 8 before the second % makes it 5.
int normalView(int view)
{
    return ((view % columnCount) + columnCount) % columnCount;
}

const BallCells& emptyBall()
{
    // Static, so that cells() can return a reference that stays valid; it is filled once, on first
    // use.
    static const BallCells empty = [] {
        BallCells cells;
        cells.fill(notEntered);
        return cells;
    }();
    return empty;
}

struct TurnedRows {
    int first;
    int last;
    // turnRowLeft moves each tile to the next higher model column: on the screen, to the right.
    ScreenDirection direction;
};

// Expects a row turn: describeMove returns early for flips and for codes that are no move, since
// the last line takes whatever is left as a turn counted from A_TR0.
TurnedRows turnedRows(BallOp move)
{
    switch (move) {
    case A_TLU: return {0, 1, ScreenDirection::right};
    case A_TLL: return {2, 3, ScreenDirection::right};
    case A_TRU: return {0, 1, ScreenDirection::left};
    case A_TRL: return {2, 3, ScreenDirection::left};
    default: break;
    }
    if (move >= A_TL0 && move <= A_TL3)
        return {move - A_TL0, move - A_TL0, ScreenDirection::right};
    return {move - A_TR0, move - A_TR0, ScreenDirection::left};
}

} // namespace

WholeBallTurn wholeBallTurn(int fromView, int toView)
{
    // A growing view offset moves the visible tiles to the right.
    const int right = normalView(toView - fromView);
    // Views 0 and 8 end up here, as they show the same picture.
    if (right == 0)
        return {};
    if (right < columnCount / 2)
        return {right, ScreenDirection::right};
    // From view 0 to 6, right is 6, so the shorter way is 8 - 6 = 2 columns to the left.
    if (right > columnCount / 2)
        return {columnCount - right, ScreenDirection::left};
    return {right, toView > fromView ? ScreenDirection::right : ScreenDirection::left};
}

GuideStep describeMove(BallOp move, int view)
{
    GuideStep step;
    step.move = move;
    step.viewBefore = view;
    step.view = view;
    if (!isMove(move))
        return step;
    if (isFlip(move)) {
        step.isFlip = true;
        const VisibleColumns turned = turnedVisibleColumns(move, view);
        // Under the flip's own view the half is whole; under any other the larger part names it.
        const int leftPart = ((turned & 0b0001u) != 0) + ((turned & 0b0010u) != 0);
        const int rightPart = ((turned & 0b0100u) != 0) + ((turned & 0b1000u) != 0);
        // An even split, one column or two on each side, counts as left.
        step.half = leftPart >= rightPart ? PictureHalf::left : PictureHalf::right;
        return step;
    }
    const TurnedRows rows = turnedRows(move);
    step.firstRow = rows.first;
    step.lastRow = rows.last;
    step.direction = rows.direction;
    return step;
}

PlaybackGuide::PlaybackGuide() : PlaybackGuide(SolutionPlayback{}, initialViewOffset) {}

PlaybackGuide::PlaybackGuide(SolutionPlayback playback, int startView)
    : playback_(std::move(playback)), startView_(startView), view_(startView)
{
    // The clamp comes before the assignment because a negative count would turn into a huge size;
    // views_ must have stepCount + 1 entries before arriveAt writes to it.
    playback_.stepCount = std::max(0, playback_.stepCount);
    views_.assign(static_cast<std::size_t>(playback_.stepCount) + 1, startView_);
    arriveAt(0, prescribedView(0).value_or(startView_));
}

std::optional<int> PlaybackGuide::prescribedView(int step) const
{
    const std::vector<int>& views = playback_.stepViewOffsets;
    // The last position has no next move and so prescribes nothing, which also leaves the view
    // free there. A view table shorter than the solution counts as no prescription.
    if (step < 0 || step >= stepCount() || step >= static_cast<int>(views.size()) || views[step] == noViewOffset)
        return std::nullopt;
    return views[step];
}

const BallCells& PlaybackGuide::cells() const
{
    const std::vector<BallState>& states = playback_.stepStates;
    return current_ < static_cast<int>(states.size()) ? states[current_].cells : emptyBall();
}

BallOp PlaybackGuide::nextMove() const
{
    return atEnd() ? A_NUL : parseOp(playback_.solutionText, current_);
}

void PlaybackGuide::stepForward()
{
    // At the end this passes the current step, for which goToStep keeps the view now shown.
    goToStep(std::min(current_ + 1, stepCount()));
}

void PlaybackGuide::stepBack()
{
    // Step 0 goes through goToStep to get the start view back. Any other step back carries the
    // present view along, unlike goToStep, which takes the stored one.
    if (current_ == 1) {
        goToStep(0);
        return;
    }
    // At step 0 already, the view stays where the person turned it.
    const int step = std::max(current_ - 1, 0);
    arriveAt(step, prescribedView(step).value_or(view_));
}

void PlaybackGuide::goToStep(int step)
{
    // Clamped first, because step indexes views_ below.
    step = std::clamp(step, 0, stepCount());
    if (step == 0) {
        arriveAt(0, prescribedView(0).value_or(startView_));
        return;
    }
    // views_ past the current step already hold what going forward would show; before it,
    // what was shown. The current step keeps the view the person has.
    const int view = step == current_ ? view_ : views_[static_cast<std::size_t>(step)];
    arriveAt(step, prescribedView(step).value_or(view));
}

bool PlaybackGuide::turnView(int viewOffset)
{
    if (viewLocked())
        return false;
    arriveAt(current_, viewOffset);
    return true;
}

// Every change of step or view ends here, so current_, view_, views_ and steps_ stay in agreement.
// Entries before step are left alone and keep the view they were shown with.
void PlaybackGuide::arriveAt(int step, int view)
{
    current_ = step;
    view_ = view;
    views_[static_cast<std::size_t>(step)] = view;
    // Runs upward because each entry without a prescription copies the one before it. Arriving at
    // step 2 of 5 with view 6, where step 4 prescribes 3, gives 6, 6, 3, 3 for steps 2 to 5.
    for (int k = step + 1; k <= stepCount(); ++k)
        views_[static_cast<std::size_t>(k)] = prescribedView(k).value_or(views_[static_cast<std::size_t>(k - 1)]);
    describeSteps();
}

void PlaybackGuide::describeSteps()
{
    steps_.clear();
    steps_.reserve(static_cast<std::size_t>(stepCount()));
    for (int k = 0; k < stepCount(); ++k) {
        const int view = views_[static_cast<std::size_t>(k)];
        GuideStep step = describeMove(parseOp(playback_.solutionText, k), view);
        step.index = k;
        // Replaces the value from describeMove, which knows only one view. Step 0 compares with
        // the start view, so a solution that begins with a flip can still ask for a turn of the
        // ball.
        step.viewBefore = k == 0 ? startView_ : views_[static_cast<std::size_t>(k - 1)];
        // From view 4 to a flip's view 3, the turn is one column to the left.
        if (step.isFlip)
            step.ballTurn = wholeBallTurn(step.viewBefore, view);
        steps_.push_back(step);
    }
}
