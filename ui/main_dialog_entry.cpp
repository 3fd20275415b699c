// SPDX-License-Identifier: GPL-3.0-or-later
// Entry mode of the main dialog: cursor, colour buttons, view slider, undo, Reset, and the
// file that keeps the ball.
#include "ui/main_dialog.h"

#include "model/configuration_check.h"
#include "platform/color_button.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

constexpr int firstViewOffset = BallEntry::firstView;
constexpr int lastViewOffset = BallEntry::lastView;

} // namespace

// A step turns the view by one position from where it stands (a page is one position too),
// Home and End to the ends; a drag, and a release where tracking is off, to the thumb.
void MainDialog::onViewSlider(int action)
{
    int offset = view.viewOffset;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: offset = std::max(firstViewOffset, offset - 1); break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd: offset = std::min(lastViewOffset, offset + 1); break;
    case QAbstractSlider::SliderToMinimum: offset = firstViewOffset; break;
    case QAbstractSlider::SliderToMaximum: offset = lastViewOffset; break;
    case QAbstractSlider::SliderMove: offset = viewSlider->sliderPosition(); break;
    default: return;
    }
    if (mode == DialogMode::playback) {
        guide.turnView(offset);
        showPlaybackStep();
        return;
    }
    // The slider stands there already, or moves there after this action.
    entry.turnView(offset);
    view.viewOffset = entry.view();
    showEntry();
}

void MainDialog::paintCell(BallColor color)
{
    if (!canEnterCells())
        return;
    BallEntry changed = entry;
    changed.paint(color);
    changeEntry(changed);
}

void MainDialog::clearCell()
{
    if (!canEnterCells())
        return;
    BallEntry changed = entry;
    changed.clear();
    changeEntry(changed);
}

void MainDialog::changeEntry(const BallEntry& changed)
{
    history.record(shownBall(), {changed, std::nullopt});
    const bool cellsChanged = changed.cells() != entry.cells();
    entry = changed;
    if (cellsChanged)
        keepBall();
    showEntry();
}

bool MainDialog::canChangeBall() const
{
    return mode == DialogMode::playback || canEnterCells();
}

void MainDialog::onUndo()
{
    if (!canChangeBall())
        return;
    if (const std::optional<KeptBall> earlier = history.undo(shownBall()))
        showKept(*earlier);
}

void MainDialog::onRedo()
{
    if (!canChangeBall())
        return;
    if (const std::optional<KeptBall> later = history.redo(shownBall()))
        showKept(*later);
}

KeptBall MainDialog::shownBall() const
{
    KeptBall shown{entry, std::nullopt};
    if (mode == DialogMode::playback && guide.hasSolution())
        shown.solution = KeptSolution{guide.solutionText(), guide.currentStep(), guide.startView()};
    return shown;
}

void MainDialog::showKept(const KeptBall& ball)
{
    if (!ball.solution) {
        startEntry(ball.entry);
        return;
    }
    entry = ball.entry;
    showSolution(keptPlayback(ball), ball.solution->startView);
    guide.goToStep(ball.solution->step);
    showPlaybackStep();
    stepForwardButton->setFocus(Qt::OtherFocusReason);
}

// The picture follows the entry; the slider where the entry turned the view.
void MainDialog::showEntry()
{
    view.cells = entry.cells();
    if (view.viewOffset != entry.view()) {
        view.viewOffset = entry.view();
        viewSlider->setValue(entry.view());
    }
    countsView->showCounts(entry.cells());
    countsView->showMessage(noticeLine());
    repaint();
}

QString MainDialog::noticeLine() const
{
    if (!notice.isEmpty())
        return notice;
    if (mode == DialogMode::entry && entry.isEmpty())
        return QCoreApplication::translate("MainDialog",
                                           "Oben links beginnen: Taste 0 bis 7 oder ein Klick auf "
                                           "eine Farbe. Hilfe: F1");
    return {};
}

void MainDialog::keepBall()
{
    keeper.keep(shownBall());
    // What was said about the kept ball holds until the first change; a failed write says so once.
    notice = keeper.takeNotice();
}

// At start: the ball of the last run, and its solution at the step it stood, if one was shown.
void MainDialog::restoreKeptBall()
{
    BallKeeper::Start start = keeper.start();
    notice = start.notice;
    if (!start.ball || (start.ball->entry.isEmpty() && !start.ball->solution)) {
        showEntry();
        return;
    }
    const KeptBall& kept = *start.ball;
    // Undo goes back to the empty ball.
    history.record(KeptBall{}, kept);
    showKept(kept);
    notice = kept.solution
        ? QCoreApplication::translate("MainDialog", "Ball und Lösung vom letzten Mal. Reset leert den Ball.")
        : QCoreApplication::translate("MainDialog", "Der Ball vom letzten Mal. Strg+Z leert ihn.");
    // A folder that takes no more changes is said too: once, and only now.
    if (!start.notice.isEmpty())
        notice += QLatin1Char('\n') + start.notice;
    if (kept.solution)
        showStepLine();
    else
        showEntry();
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
    entry.moveTo(place);
    showEntry();
}

void MainDialog::onStepForward()
{
    if (mode == DialogMode::entry) {
        entry.move(EntryMove::forward);
        showEntry();
    } else {
        guide.stepForward();
        showPlaybackStep();
    }
}

void MainDialog::onStepBack()
{
    if (mode == DialogMode::entry) {
        entry.move(EntryMove::backward);
        showEntry();
    } else {
        guide.stepBack();
        showPlaybackStep();
    }
}

bool MainDialog::mayLoseBall(const QString& caption, const QString& question)
{
    if (entry.isEmpty() && !guide.hasSolution())
        return true;
    platform::MessageBoxRequest request;
    request.owner = this;
    request.text = question;
    request.caption = caption;
    request.icon = platform::MessageIcon::question;
    request.buttons = platform::MessageButtons::yesNo;
    return platform::messageBox(request) == platform::IDYES;
}

// Back to an empty ball; undo brings the ball back, with its solution at the step it stood.
void MainDialog::onReset()
{
    if (!mayLoseBall(QCoreApplication::translate("MainDialog", "Neu beginnen"),
                     QCoreApplication::translate("MainDialog", "Der eingegebene Ball geht verloren. Neu beginnen?")))
        return;
    history.record(shownBall(), KeptBall{});
    startEntry(BallEntry());
}

// "Ball bearbeiten": back from playback to the ball as entered, so that one wrong tile
// costs one correction; undo returns to the playback, and then to the changes before the solve.
void MainDialog::onEditBall()
{
    if (mode != DialogMode::playback || !guide.hasSolution())
        return;
    const BallEntry entered(guide.playback().stepStates.front().cells);
    history.record(shownBall(), {entered, std::nullopt});
    startEntry(entered);
}

void MainDialog::startEntry(const BallEntry& next)
{
    guide = PlaybackGuide();
    entry = next;
    mode = DialogMode::entry;
    lockControls(false);
    resetButton->hide();
    shortSolveButton->show();
    stepLine->hide();
    placeStepList();
    nameArrowButtons();
    viewSlider->setEnabled(true);
    view.viewOffset = entry.view();
    viewSlider->setValue(entry.view());
    keepBall();
    showEntry();
}

bool MainDialog::canEnterCells() const
{
    return mode == DialogMode::entry && colorButtons[0]->isEnabled();
}

void MainDialog::onTestBall()
{
    if (!canEnterCells())
        return;
    BallState ball;
    ball.setSolved();
    ball.turnRowLeft(1);
    ball.turnRowLeft(1);
    ball.flipHalf(2);
    ball.flipHalf(3);
    BallEntry changed = entry;
    changed.replaceCells(ball.cells);
    changeEntry(changed);
}

void MainDialog::lockControls(bool locked)
{
    // The input controls that the solve command locks, in the order they are switched.
    const std::array<QWidget*, 6> group{stepBackButton,   stepForwardButton, solveButton,
                                        shortSolveButton, quitButton,        viewSlider};
    for (QWidget* control : group)
        control->setEnabled(!locked);
    for (platform::ColorButton* colorButton : colorButtons)
        colorButton->setEnabled(!locked);
    // The counts belong to entry with free controls; their place serves others meanwhile.
    countsView->setVisible(!locked && mode == DialogMode::entry);
}
