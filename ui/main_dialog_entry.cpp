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
    // In entry the slider stands there already, or moves there after this action.
    session.turnView(offset);
    if (!session.inPlayback())
        view.viewOffset = session.view();
    showPosition();
}

void MainDialog::paintCell(BallColor color)
{
    if (canEnterCells())
        showChangedEntry(session.paint(color));
}

void MainDialog::clearCell()
{
    if (canEnterCells())
        showChangedEntry(session.clear());
}

void MainDialog::showChangedEntry(bool cellsChanged)
{
    if (cellsChanged)
        keepBall();
    showEntry();
}

bool MainDialog::canChangeBall() const
{
    return session.inPlayback() || canEnterCells();
}

void MainDialog::onUndo()
{
    if (canChangeBall() && session.undo())
        showKept();
}

void MainDialog::onRedo()
{
    if (canChangeBall() && session.redo())
        showKept();
}

void MainDialog::showSession()
{
    if (session.inPlayback()) {
        showPlaybackControls();
        showPlaybackStep();
        return;
    }
    showEntryControls();
    keepBall();
    showEntry();
}

void MainDialog::showKept()
{
    showSession();
    if (session.inPlayback())
        stepForwardButton->setFocus(Qt::OtherFocusReason);
}

void MainDialog::showPosition()
{
    if (session.inPlayback())
        showPlaybackStep();
    else
        showEntry();
}

// The picture follows the entry; the slider where the entry turned the view.
void MainDialog::showEntry()
{
    const BallEntry& entry = session.entry();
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
    if (!session.inPlayback() && session.entry().isEmpty())
        return QCoreApplication::translate("MainDialog",
                                           "Oben links beginnen: Taste 0 bis 7 oder ein Klick auf "
                                           "eine Farbe. Hilfe: F1");
    return {};
}

void MainDialog::keepBall()
{
    keeper.keep(session.shownBall());
    // What was said about the kept ball holds until the first change; a failed write says so once.
    notice = keeper.takeNotice();
}

// At start: the ball of the last run, and its solution at the step it stood, if one was shown.
void MainDialog::restoreKeptBall()
{
    BallKeeper::Start start = keeper.start();
    notice = start.notice;
    if (!start.ball || !session.restore(*start.ball)) {
        showEntry();
        return;
    }
    const KeptBall& kept = *start.ball;
    showKept();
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
    session.moveCursor(place);
    showEntry();
}

void MainDialog::onStepForward()
{
    session.stepForward();
    showPosition();
}

void MainDialog::onStepBack()
{
    session.stepBack();
    showPosition();
}

bool MainDialog::mayLoseBall(const QString& caption, const QString& question)
{
    if (session.isBlank())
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
    session.reset();
    showSession();
}

// "Ball bearbeiten": back from playback to the ball as entered, so that one wrong tile
// costs one correction; undo returns to the playback, and then to the changes before the solve.
void MainDialog::onEditBall()
{
    if (session.editBall())
        showSession();
}

void MainDialog::showEntryControls()
{
    lockControls(false);
    resetButton->hide();
    shortSolveButton->show();
    stepLine->hide();
    placeStepList();
    nameArrowButtons();
    viewSlider->setEnabled(true);
    view.viewOffset = session.entry().view();
    viewSlider->setValue(session.entry().view());
}

bool MainDialog::canEnterCells() const
{
    return !session.inPlayback() && colorButtons[0]->isEnabled();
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
    showChangedEntry(session.replaceCells(ball.cells));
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
    countsView->setVisible(!locked && !session.inPlayback());
}
