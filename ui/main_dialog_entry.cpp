// SPDX-License-Identifier: GPL-3.0-or-later
// Entry mode of the main dialog: cursor, colour buttons, view slider, Reset.
#include "ui/main_dialog.h"

#include "model/configuration_check.h"
#include "platform/message_box.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int firstViewOffset = 0;
constexpr int lastViewOffset = 8;
constexpr int startViewOffset = 4;

// The input controls that the solve command locks, in the order they are switched.
constexpr int lockedGroup[] = {
    stepBackButtonId, stepForwardButtonId, solveButtonId, shortSolveButtonId, quitButtonId, viewSliderId,
    redButtonId, orangeButtonId, yellowButtonId, purpleButtonId,
    lightGreenButtonId, darkGreenButtonId, lightBlueButtonId, darkBlueButtonId,
};

} // namespace

void MainDialog::onViewSlider(int code, int position)
{
    if (code == platform::TB_ENDTRACK)
        return;
    int& offset = view.viewOffset;
    switch (code) {
    case platform::TB_LINEUP:
    case platform::TB_PAGEUP: offset = std::max(firstViewOffset, offset - 1); break;
    case platform::TB_LINEDOWN:
    case platform::TB_PAGEDOWN: offset = std::min(lastViewOffset, offset + 1); break;
    case platform::TB_TOP: offset = firstViewOffset; break;
    case platform::TB_BOTTOM: offset = lastViewOffset; break;
    default: offset = position; break;
    }
    if (uiState.mode == DialogMode::playback) {
        guide.turnView(offset);
        showPlaybackStep();
        return;
    }
    repaintNow();
}

void MainDialog::paintCell(BallColor color)
{
    view.cells[cellIndex(uiState.cursorRow, view.modelColumn(uiState.cursorColumn))] = color;
    showEnteredCells();
}

void MainDialog::showEnteredCells()
{
    countsView->showCounts(view.cells);
    repaintNow();
}

// A click on one of the 16 cells puts the cursor there; anywhere else it changes nothing.
void MainDialog::onPictureClick(QPoint point)
{
    if (!canEnterCells())
        return;
    if (const std::optional<int> cell = cellMap.cellAt(point))
        moveCursor({*cell / visibleColumnCount, *cell % visibleColumnCount, view.viewOffset});
}

void MainDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onPictureClick(event->position().toPoint() - pictureOrigin);
    Dialog::mousePressEvent(event);
}

// Puts the cursor and the view where the place says; the slider follows the view.
void MainDialog::moveCursor(EntryPlace place)
{
    uiState.cursorRow = place.row;
    uiState.cursorColumn = place.column;
    if (view.viewOffset != place.viewOffset) {
        view.viewOffset = place.viewOffset;
        trackbar(viewSliderId)->setPosition(place.viewOffset, true);
    }
    repaintNow();
}

void MainDialog::onStepForward()
{
    if (uiState.mode == DialogMode::entry) {
        uiState.stepCursor(CursorDirection::forward);
        repaintNow();
    } else if (uiState.mode == DialogMode::playback) {
        guide.stepForward();
        showPlaybackStep();
    }
}

void MainDialog::onStepBack()
{
    if (uiState.mode == DialogMode::entry) {
        uiState.stepCursor(CursorDirection::backward);
        repaintNow();
    } else if (uiState.mode == DialogMode::playback) {
        guide.stepBack();
        showPlaybackStep();
    }
}

bool MainDialog::mayLoseBall(const QString& caption, const QString& question)
{
    const ColorTileCount empty = countNotEntered(view.cells);
    if (empty.polar + empty.equatorial == cellCount && !guide.hasSolution())
        return true;
    platform::MessageBoxRequest request;
    request.owner = this;
    request.text = question;
    request.caption = caption;
    request.icon = platform::MessageIcon::question;
    request.buttons = platform::MessageButtons::yesNo;
    return platform::messageBox(request) == platform::IDYES;
}

void MainDialog::onReset()
{
    if (!mayLoseBall(QCoreApplication::translate("MainDialog", "Neu beginnen"),
                     QCoreApplication::translate("MainDialog", "Der eingegebene Ball geht verloren. Neu beginnen?")))
        return;
    BallCells empty;
    empty.fill(notEntered);
    startEntry(empty);
}

// "Ball bearbeiten": back from playback to the ball as entered, so that one wrong tile
// costs one correction.
void MainDialog::onEditBall()
{
    if (uiState.mode != DialogMode::playback || !guide.hasSolution())
        return;
    const BallCells entered = guide.playback().stepStates.front().cells;
    startEntry(entered);
}

void MainDialog::startEntry(const BallCells& cells)
{
    guide = PlaybackGuide();
    view.cells = cells;
    view.viewOffset = startViewOffset;
    uiState.cursorColumn = 0;
    uiState.cursorRow = 0;
    uiState.mode = DialogMode::entry;
    lockControls(false);
    showItem(resetButtonId, false);
    showItem(shortSolveButtonId, true);
    showItem(stepLineId, false);
    placeStepList();
    nameArrowButtons();
    enableItem(viewSliderId, true);
    trackbar(viewSliderId)->setPosition(startViewOffset, true);
    showEnteredCells();
}

bool MainDialog::canEnterCells() const { return uiState.mode == DialogMode::entry && item(redButtonId)->isEnabled(); }

void MainDialog::onTestBall()
{
    BallState ball;
    ball.setSolved();
    ball.turnRowLeft(1);
    ball.turnRowLeft(1);
    ball.flipHalf(2);
    ball.flipHalf(3);
    view.cells = ball.cells;
    showEnteredCells();
}

void MainDialog::lockControls(bool locked)
{
    for (int id : lockedGroup)
        enableItem(id, !locked);
    // The counts belong to entry with free controls; their place serves others meanwhile.
    countsView->setVisible(!locked && uiState.mode == DialogMode::entry);
}
