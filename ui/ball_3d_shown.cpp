// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_shown.h"

#include "model/notation.h"
#include "solve/playback_guide.h"
#include "ui/ball_view.h"
#include "ui/control_names.h"
#include "ui/dialog_state.h"
#include "ui/words/step_words.h"

#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

// Translates the dialog's state, its flat picture and the playback guide into what the 3-D view
// shows, and a cell clicked there back into a cursor place. The cursor's column is a visible one
// and goes through view.modelColumn before it indexes the cells; entryPlaceOf makes the opposite
// step and may have to choose another view. The functions keep nothing between calls.
constexpr int lastViewOffset = 8;

// A result of visibleColumnCount or more lies on the side turned away. Column 6 under offset 3
// gives (6 + 3) % 8 = 1, which is in view.
int visibleColumnOf(int modelColumn, int viewOffset)
{
    return (modelColumn + viewOffset) % columnCount;
}

// Tells one playback from another, so that only steps of the same one are animated.
std::uint64_t playbackKey(const PlaybackGuide& guide)
{
    std::string key = guide.solutionText();
    // The first state's cells join the key, so that the same solution text played from another
    // ball counts as another playback.
    if (!guide.playback().stepStates.empty())
        for (BallColor code : guide.playback().stepStates.front().cells)
            key += static_cast<char>('0' + code);
    // The lowest bit is set so that the key is never 0.
    return std::hash<std::string>{}(key) | 1u;
}

} // namespace

ball3d::Shown shownOf(const DialogState& state, const BallView& view, const PlaybackGuide& guide)
{
    ball3d::Shown shown;
    shown.cells = view.cells;
    shown.viewOffset = view.viewOffset;
    if (state.mode == DialogMode::entry) {
        shown.cursorCell = cellIndex(state.cursorRow, view.modelColumn(state.cursorColumn));
        return shown;
    }
    if (!guide.hasSolution())
        return shown;
    shown.playback = playbackKey(guide);
    shown.step = guide.currentStep();
    shown.nextMove = guide.nextMove();
    if (!isFlip(shown.nextMove))
        return shown;
    // Before a flip the ball is held as the step before left it; the whole-ball turn to the
    // flip's view, as the step's words say it, comes with the flip.
    const GuideStep& step = guide.step(guide.currentStep());
    shown.turnColumns = step.ballTurn.direction == ScreenDirection::right ? step.ballTurn.columns
                                                                          : -step.ballTurn.columns;
    // This replaces the offset copied from the view above, so it must come after that copy.
    shown.viewOffset = step.viewBefore;
    return shown;
}

QString shownDescription(const DialogState& state, const BallView& view, const PlaybackGuide& guide)
{
    if (state.mode == DialogMode::playback)
        return stepLineText(guide);
    const BallColor code = view.cells[cellIndex(state.cursorRow, view.modelColumn(state.cursorColumn))];
    return cursorCellDescription(state.cursorRow, state.cursorColumn, code);
}

EntryPlace entryPlaceOf(int cell, int viewOffset)
{
    const int row = cell / columnCount;
    const int column = cell % columnCount;
    int best = viewOffset;
    // If the present view shows the cell, its distance of 0 cannot be beaten and it stays. Cell 13
    // is row 1, column 5: under view 0 it sits at 5, out of sight, and offset 3 is the first to
    // show it, so the result is row 1, visible column 0, view 3.
    for (int offset = 0; offset <= lastViewOffset; ++offset) {
        if (visibleColumnOf(column, offset) >= visibleColumnCount)
            continue;
        // The first test lets any offset that shows the cell replace a starting view that does
        // not; by distance alone the starting view would win.
        if (visibleColumnOf(column, best) >= visibleColumnCount
            || std::abs(offset - viewOffset) < std::abs(best - viewOffset))
            best = offset;
    }
    return {row, visibleColumnOf(column, best), best};
}
