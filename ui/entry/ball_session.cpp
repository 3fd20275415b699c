// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/ball_session.h"

#include <utility>

// Routes the user's actions to the entry or to the playback guide, depending on the mode, and
// records changes of the ball in the history. shownBall packs the current state into one value and
// show unpacks such a value again, which is what undo and redo rest on. startEntry and
// startPlayback set the mode together with the guide, so the two stay in step.
KeptBall BallSession::shownBall() const
{
    KeptBall shown{entry_, std::nullopt};
    if (inPlayback() && guide_.hasSolution())
        shown.solution = KeptSolution{guide_.solutionText(), guide_.currentStep(), guide_.startView()};
    return shown;
}

// An edit of the entry, in entry mode only, recorded for undo.
template <typename Edit> bool BallSession::change(Edit edit)
{
    if (inPlayback())
        return false;
    // The edit works on a copy, so entry_ still holds the old ball when shownBall is recorded
    // below.
    BallEntry changed = entry_;
    edit(changed);
    history_.record(shownBall(), {changed, std::nullopt});
    // Compares the cells alone, and must do so before entry_ is overwritten. Painting a cell in
    // the colour it already has moves the cursor but returns false.
    const bool cellsChanged = changed.cells() != entry_.cells();
    entry_ = changed;
    return cellsChanged;
}

bool BallSession::paint(BallColor color)
{
    return change([color](BallEntry& edited) { edited.paint(color); });
}

bool BallSession::clear()
{
    return change([](BallEntry& edited) { edited.clear(); });
}

bool BallSession::replaceCells(const BallCells& cells)
{
    return change([&cells](BallEntry& edited) { edited.replaceCells(cells); });
}

void BallSession::moveCursor(EntryPlace place)
{
    if (!inPlayback())
        entry_.moveTo(place);
}

void BallSession::stepForward()
{
    if (inPlayback())
        guide_.stepForward();
    else
        entry_.move(EntryMove::forward);
}

void BallSession::stepBack()
{
    if (inPlayback())
        guide_.stepBack();
    else
        entry_.move(EntryMove::backward);
}

void BallSession::goToStep(int step)
{
    if (inPlayback())
        guide_.goToStep(step);
}

void BallSession::turnView(int viewOffset)
{
    if (inPlayback())
        guide_.turnView(viewOffset);
    else
        entry_.turnView(viewOffset);
}

bool BallSession::undo()
{
    const std::optional<KeptBall> earlier = history_.undo(shownBall());
    if (earlier)
        show(*earlier);
    return earlier.has_value();
}

bool BallSession::redo()
{
    const std::optional<KeptBall> later = history_.redo(shownBall());
    if (later)
        show(*later);
    return later.has_value();
}

void BallSession::reset()
{
    // Recorded before startEntry, which drops the solution that shownBall still has to pack.
    history_.record(shownBall(), KeptBall{});
    startEntry(BallEntry());
}

bool BallSession::editBall()
{
    if (!canEditBall())
        return false;
    // The cells come from the playback's first state. An entry built from cells alone starts with
    // its own cursor and view, not those of the playback.
    const BallEntry entered(guide_.playback().stepStates.front().cells);
    history_.record(shownBall(), {entered, std::nullopt});
    startEntry(entered);
    return true;
}

void BallSession::startPlayback(SolutionPlayback playback, int startView)
{
    mode_ = DialogMode::playback;
    guide_ = PlaybackGuide(std::move(playback), startView);
}

bool BallSession::restore(const KeptBall& kept)
{
    if (kept.entry.isEmpty() && !kept.solution)
        return false;
    history_.record(KeptBall{}, kept);
    show(kept);
    return true;
}

// In playback at its step when the ball has a solution, else in entry.
void BallSession::show(const KeptBall& ball)
{
    if (!ball.solution) {
        startEntry(ball.entry);
        return;
    }
    entry_ = ball.entry;
    startPlayback(keptPlayback(ball), ball.solution->startView);
    // The step has to be set last, because startPlayback replaces the whole guide.
    guide_.goToStep(ball.solution->step);
}

void BallSession::startEntry(const BallEntry& next)
{
    guide_ = PlaybackGuide();
    entry_ = next;
    mode_ = DialogMode::entry;
}
