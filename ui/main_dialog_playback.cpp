// SPDX-License-Identifier: GPL-3.0-or-later
// The solve commands and the playback of their solution.
#include "ui/main_dialog.h"

#include "model/configuration_check.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "ui/invalid_ball_details.h"
#include "ui/step_list.h"
#include "ui/words/step_words.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>

#include <array>
#include <chrono>
#include <iostream>
#include <utility>

namespace {

constexpr int busyTickMs = 200;
// The step line and the busy label shrink their font to fit, down to this.
constexpr double smallestLabelPoints = 6;
// The busy label's height in the template: one line.
constexpr int busyLabelLineUnits = 13;

} // namespace

bool MainDialog::enteredBallIsValid()
{
    if (checkConfiguration(session.entry().cells()))
        return true;
    platform::MessageBoxRequest request;
    request.owner = this;
    request.text = QCoreApplication::translate(
        "MainDialog", "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!");
    request.caption = QCoreApplication::translate("MainDialog", "Nicht möglich");
    request.icon = platform::MessageIcon::warning;
    request.details = invalidBallDetails(session.entry().cells());
    platform::messageBox(request);
    return false;
}

void MainDialog::onSolve()
{
    if (!enteredBallIsValid())
        return;
    startSearch(SearchKind::solve,
                [cells = session.entry().cells()](std::stop_token) { return runSolveSearch(cells); });
}

void MainDialog::onShortSolve()
{
    if (!enteredBallIsValid())
        return;
    startSearch(SearchKind::shortSolve,
                [cells = session.entry().cells(), tables = shortTables, percent = tablePercent](std::stop_token token) {
                    return runShortSearch(cells, tables, *percent, token);
                });
}

// From the window menu or its key, in entry with the controls free.
void MainDialog::onShortestSolve()
{
    if (!canEnterCells() || !enteredBallIsValid())
        return;
    startSearch(SearchKind::shortestSolve,
                [cells = session.entry().cells(), tables = shortTables, percent = tablePercent](std::stop_token token) {
                    return runShortSearch(cells, tables, *percent, token, ShortSearchAim::proof);
                });
}

// The locked group is disabled, so clicks meant for it are lost rather than kept for
// later; the dialog paints on while the search runs.
void MainDialog::startSearch(SearchKind kind, SearchRunner<SearchOutcome>::Job job)
{
    lockControls(true);
    shortSolveButton->hide();
    runningSearch = kind;
    shownProof.reset();
    busyClock.start();
    showBusyText();
    busyLabel->show();
    if (kind != SearchKind::solve) {
        stopSearchButton->show();
        stopSearchButton->setEnabled(true);
        stopSearchButton->setFocus();
    }
    busyLabel->repaint();
    busyTicker.start(busyTickMs);
    searchRunner.start(std::move(job), [this](SearchOutcome outcome) {
        if (outcome.tables)
            shortTables = std::move(outcome.tables);
        // Without an answer the ball stays in entry, as entered.
        if (outcome.failed || outcome.stoppedBeforeTables) {
            busyTicker.stop();
            busyLabel->hide();
            stopSearchButton->hide();
            if (outcome.failed)
                platform::messageBox(this,
                                     QCoreApplication::translate("MainDialog",
                                                                 "Die kurze Suche konnte nicht laufen: "
                                                                 "zu wenig Speicher."),
                                     QCoreApplication::translate("MainDialog", "Nicht möglich"),
                                     platform::MessageIcon::warning);
            lockControls(false);
            shortSolveButton->show();
            shortSolveButton->setFocus();
            return;
        }
        shownProof = outcome.proof;
        finishSearch(std::move(outcome.playback));
    });
}

// A text too wide for the label's line (the proof's, the table build's) takes two: the
// label reaches down to "Anhalten" meanwhile, in a smaller font where a word would not fit.
void MainDialog::showBusyText()
{
    platform::StaticLabel* label = busyLabel;
    const QString text = busyLabelText(runningSearch, std::chrono::milliseconds(busyClock.elapsed()), *tablePercent);
    QFont font = this->font();
    const int oneLine = platform::dialogUnitsToPixelsY(busyLabelLineUnits);
    const bool wide = QFontMetrics(font).horizontalAdvance(text) > label->contentsRect().width();
    label->resize(label->width(), wide ? stopSearchButton->y() - label->y() - 1 : oneLine);
    const QRect room = label->contentsRect();
    while (font.pointSizeF() > smallestLabelPoints) {
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
    label->setText(text);
}

void MainDialog::finishSearch(SolutionPlayback result)
{
    busyTicker.stop();
    busyLabel->hide();
    stopSearchButton->hide();
    if (result.fatalStop != FatalStop::none) {
        std::cerr << fatalStopMessage(result.fatalStop) << std::endl;
        platform::messageBox(
            this, QCoreApplication::translate(fatalStopTextContext, fatalStopMessage(result.fatalStop)),
            QCoreApplication::translate("MainDialog", "Suche abgebrochen"), platform::MessageIcon::warning);
        done(searchGaveUp);
        return;
    }

    // The playback starts from the view the user had: step 0 and Home come back to it.
    session.startPlayback(std::move(result), view.viewOffset);
    showSession();
    // Enter and Space step on from here; the focus shows, as after the tab key.
    stepForwardButton->setFocus(Qt::TabFocusReason);
}

void MainDialog::showPlaybackControls()
{
    lockControls(true);
    for (QWidget* control : std::array<QWidget*, 4>{stepBackButton, stepForwardButton, viewSlider, quitButton})
        control->setEnabled(true);
    shortSolveButton->hide();
    resetButton->show();
    nameArrowButtons();
    placeStepList();
}

// Shows the guide's current step: its position, its view (the slider follows and is locked
// while a flip prescribes the view), the step line and the list. The view is set directly,
// not through a slider notification.
void MainDialog::showPlaybackStep()
{
    const PlaybackGuide& guide = session.guide();
    keepBall();
    view.cells = guide.cells();
    if (view.viewOffset != guide.view() || guide.viewLocked()) {
        view.viewOffset = guide.view();
        viewSlider->setValue(guide.view());
    }
    viewSlider->setEnabled(!guide.viewLocked());
    showStepLine();
    if (steps)
        steps->showGuide(guide);
    repaint();
}

void MainDialog::goToStep(int step)
{
    session.goToStep(step);
    showPosition();
}

// A step with a whole-ball turn has the longest words: they are set smaller, in quarter
// points, where they would not fit the line's place otherwise.
void MainDialog::showStepLine()
{
    platform::StaticLabel* line = stepLine;
    QString text = stepLineText(session.guide());
    // The first step says whether "Kürzeste Lösung" proved its answer.
    if (shownProof && session.guide().currentStep() == 0)
        text = proofLineText(shownProof->proven, shownProof->lowerBound) + QLatin1Char('\n') + text;
    if (const QString said = noticeLine(); !said.isEmpty())
        text = said + QLatin1Char('\n') + text;
    QFont font = this->font();
    const QRect room = line->contentsRect();
    while (font.pointSizeF() > smallestLabelPoints
           && QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height()
               > room.height())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    line->setFont(font);
    line->setText(text);
    line->setVisible(session.inPlayback());
}
