// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_shown.h"

#include "model/notation.h"
#include "ui/ball_view.h"
#include "ui/control_names.h"
#include "ui/dialog_state.h"
#include "ui/step_line.h"

#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

constexpr int lastViewOffset = 8;
constexpr int startViewOffset = 4;

int visibleColumnOf(int modelColumn, int viewOffset) { return (modelColumn + viewOffset) % columnCount; }

// Tells one playback from another, so that only steps of the same one are animated.
std::uint64_t playbackKey(const DialogState& state)
{
    std::string key = state.solutionText();
    if (!state.stepStates().empty())
        for (BallColor code : state.stepStates().front().cells)
            key += static_cast<char>('0' + code);
    return std::hash<std::string>{}(key) | 1u;
}

} // namespace

ball3d::Shown shownOf(const DialogState& state, const BallView& view)
{
    ball3d::Shown shown;
    shown.cells = view.cells;
    shown.viewOffset = view.viewOffset;
    if (state.mode == DialogMode::entry) {
        shown.cursorCell = cellIndex(state.cursorRow, view.modelColumn(state.cursorColumn));
        return shown;
    }
    if (!state.hasSolution())
        return shown;
    shown.playback = playbackKey(state);
    shown.step = state.currentStep;
    if (state.currentStep >= 0 && state.currentStep < state.stepCount())
        shown.nextMove = parseOp(state.solutionText(), state.currentStep);
    if (!isFlip(shown.nextMove))
        return shown;
    // Before a flip the ball is held as the step before left it; the turn to the flip's
    // view comes with the flip.
    int held = startViewOffset;
    for (int step = state.currentStep - 1; step >= 0; --step)
        if (const std::optional<int> prescribed = state.prescribedView(step)) {
            held = *prescribed;
            break;
        }
    int turn = ((view.viewOffset - held) % columnCount + columnCount) % columnCount;
    shown.turnColumns = turn > columnCount / 2 ? turn - columnCount : turn;
    shown.viewOffset = held;
    return shown;
}

QString shownDescription(const DialogState& state, const BallView& view)
{
    if (state.mode == DialogMode::playback)
        return stepLineText(state.solutionText(), state.stepCount(), state.currentStep);
    const BallColor code = view.cells[cellIndex(state.cursorRow, view.modelColumn(state.cursorColumn))];
    return cursorCellDescription(state.cursorRow, state.cursorColumn, code);
}

EntryPlace entryPlaceOf(int cell, int viewOffset)
{
    const int row = cell / columnCount;
    const int column = cell % columnCount;
    int best = viewOffset;
    for (int offset = 0; offset <= lastViewOffset; ++offset) {
        if (visibleColumnOf(column, offset) >= visibleColumnCount)
            continue;
        if (visibleColumnOf(column, best) >= visibleColumnCount
            || std::abs(offset - viewOffset) < std::abs(best - viewOffset))
            best = offset;
    }
    return {row, visibleColumnOf(column, best), best};
}
