// The solve command and the playback of its solution.
#include "ui/main_dialog.h"

#include "model/configuration_check.h"
#include "platform/message_box.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "solve/solution_playback.h"
#include "solve/solve_configuration.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

void MainDialog::onSolve()
{
    if (!checkConfiguration(view.cells)) {
        platform::messageBox(this, QStringLiteral("Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!"),
                             QStringLiteral("Nicht möglich"), platform::MessageIcon::warning);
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
    uiState.mode = playbackMode;
    for (int id : {stepBackButtonId, stepForwardButtonId, viewSliderId, quitButtonId})
        enableItem(id, true);
    showItem(resetButtonId, true);
    uiState.hasSolution = true;
    uiState.solutionText = std::move(result.solutionText);
    uiState.stepCount = result.stepCount;
    uiState.currentStep = 0;
    stepStates = std::move(result.stepStates);
    stepViewOffsets = std::move(result.stepViewOffsets);
    repaintNow();

    if (stepPrescribesView(0)) {
        turnToPrescribedView(0);
        repaintNow();
    }
}

// Shows step currentStep: its position, and the view that its next move prescribes.
void MainDialog::showPlaybackStep()
{
    if (uiState.currentStep >= 0 && uiState.currentStep < static_cast<int>(stepStates.size()))
        view.cells = stepStates[uiState.currentStep].cells;
    if (stepPrescribesView(uiState.currentStep))
        turnToPrescribedView(uiState.currentStep);
    else
        enableItem(viewSliderId, true);
    repaintNow();
}

// Turns the view to the flip of the step and locks the slider there; the view is set
// directly, not through a slider notification.
void MainDialog::turnToPrescribedView(int step)
{
    view.viewOffset = stepViewOffsets[step];
    if (platform::Trackbar* slider = trackbar(viewSliderId))
        slider->setPosition(view.viewOffset, true);
    enableItem(viewSliderId, false);
}

bool MainDialog::stepPrescribesView(int step) const
{
    return step >= 0 && step < uiState.stepCount && step < static_cast<int>(stepViewOffsets.size())
           && stepViewOffsets[step] != noViewOffset;
}

void MainDialog::releasePlayback()
{
    stepStates = {};
    stepViewOffsets = {};
}
