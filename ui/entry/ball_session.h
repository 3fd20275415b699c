// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/playback_guide.h"
#include "ui/entry/ball_entry.h"
#include "ui/entry/dialog_mode.h"
#include "ui/entry/entry_history.h"
#include "ui/entry/kept_ball.h"

// What the window works on: the mode, the ball as entered, its undo history and the
// solution played back. Every user action is one operation here; the window shows the
// result. Changes of the ball (paint, clear, other cells, Reset, "Ball bearbeiten") go into
// the history with the solution shown then, so that undo returns to the playback at its step.
class BallSession {
public:
    DialogMode mode() const { return mode_; }
    bool inPlayback() const { return mode_ == DialogMode::playback; }
    // The ball as entered, also while its solution is played back.
    const BallEntry& entry() const { return entry_; }
    const EntryHistory& history() const { return history_; }
    // The solution played back and where it stands; without a solution in entry.
    const PlaybackGuide& guide() const { return guide_; }
    // Nothing entered and no solution shown: nothing to lose.
    bool isBlank() const { return entry_.isEmpty() && !guide_.hasSolution(); }
    // The entered ball with the solution shown and its step: what undo and the kept file hold.
    KeptBall shownBall() const;
    // The view the picture shows: the entry's, or the playback's.
    int view() const { return inPlayback() ? guide_.view() : entry_.view(); }

    // Entry mode only; each returns true when the cells changed, which the kept file follows.
    bool paint(BallColor color);
    bool clear();
    // A paste or the test ball: other cells, the cursor and the view as they are.
    bool replaceCells(const BallCells& cells);
    void moveCursor(EntryPlace place);

    // The arrows: the cursor in entry, the step in playback.
    void stepForward();
    void stepBack();
    // Playback only: any step, clamped.
    void goToStep(int step);
    // The slider: the entry's view, or the playback's while a flip does not lock it.
    void turnView(int viewOffset);

    // Each returns true when it changed the ball shown.
    bool undo();
    bool redo();
    // Back to an empty ball in entry.
    void reset();
    bool canEditBall() const { return inPlayback() && guide_.hasSolution(); }
    // From playback back to the ball as entered, the cursor at its start.
    bool editBall();
    // A solve's result, from this view; the ball stays as entered and no change is recorded.
    void startPlayback(SolutionPlayback playback, int startView);
    // The ball of the last run: undo goes back to the empty ball. An empty ball without a
    // solution is nothing to restore: false, and the session stays as it is.
    bool restore(const KeptBall& kept);

private:
    template <typename Edit> bool change(Edit edit);
    void show(const KeptBall& ball);
    void startEntry(const BallEntry& next);

    DialogMode mode_ = DialogMode::entry;
    BallEntry entry_;
    EntryHistory history_;
    PlaybackGuide guide_;
};
