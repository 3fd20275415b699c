// The solve command and the playback of its solution.
#include "ui/main_dialog.h"

#include "model/configuration_check.h"
#include "platform/message_box.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "solve/solve_configuration.h"
#include "ui/invalid_ball_details.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

void MainDialog::onSolve()
{
    if (!checkConfiguration(view.cells)) {
        platform::MessageBoxRequest request;
        request.owner = this;
        request.text = QCoreApplication::translate("MainDialog",
                                                   "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!");
        request.caption = QCoreApplication::translate("MainDialog", "Nicht möglich");
        request.icon = platform::MessageIcon::warning;
        request.details = invalidBallDetails(view.cells);
        platform::messageBox(request);
        return;
    }
    lockControls(true);
    // The search keeps the dialog from handling messages until it ends, so the label
    // must be on the screen before it starts.
    showItem(busyLabelId, true);
    redrawItemNow(busyLabelId);

    SolutionPlayback result = solveConfiguration(view.cells);
    if (result.fatalStop != FatalStop::none) {
        std::cerr << fatalStopMessage(result.fatalStop) << std::endl;
        std::fflush(nullptr);
        // _Exit: no static destructors, which may belong to the window whose handler this is.
        std::_Exit(1);
    }

    showItem(busyLabelId, false);
    uiState.mode = DialogMode::playback;
    for (int id : {stepBackButtonId, stepForwardButtonId, viewSliderId, quitButtonId})
        enableItem(id, true);
    showItem(resetButtonId, true);
    uiState.solution = std::move(result);
    uiState.currentStep = 0;
    repaintNow();

    if (const std::optional<int> prescribed = uiState.prescribedView(0)) {
        turnToView(*prescribed);
        repaintNow();
    }
}

// Shows step currentStep: its position, and the view that its next move prescribes.
void MainDialog::showPlaybackStep()
{
    const std::vector<BallState>& states = uiState.stepStates();
    if (uiState.currentStep >= 0 && uiState.currentStep < static_cast<int>(states.size()))
        view.cells = states[uiState.currentStep].cells;
    if (const std::optional<int> prescribed = uiState.prescribedView(uiState.currentStep))
        turnToView(*prescribed);
    else
        enableItem(viewSliderId, true);
    repaintNow();
}

// Turns the view to a flip's axis and locks the slider there; the view is set directly,
// not through a slider notification.
void MainDialog::turnToView(int offset)
{
    view.viewOffset = offset;
    trackbar(viewSliderId)->setPosition(offset, true);
    enableItem(viewSliderId, false);
}
